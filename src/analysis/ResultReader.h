#pragma once

#include "analysis/ProcessingReport.h"
#include "analysis/ResultStore.h"
#include "analysis/SolverRun.h"
#include "model/SObjectList.h"
#include "platform/TextFileReader.h"

#include <QString>
#include <optional>

class TElement;

// The three result files of one run, each mapped into memory as the run left it, or absent when
// the run left none: the run's files can then be deleted, and the next run can write its own
// under the same names while these are read.
struct TakenResultFiles {
    std::optional<korv::TextFileReader> Members, Nodal, Reactions;

    bool complete() const { return Members && Nodal && Reactions; }
};

// Throws the reader's errors, naming the file, for a file that exists but cannot be read.
TakenResultFiles TakeResultFiles(const QString& memberFile, const QString& nodalFile,
                                 const QString& reactionFile);

// One case whose results a solver run has left in the exchange folder.
struct ResultCase {
    SolverRun::Kind Series = SolverRun::Kind::BasicLoadCase;
    int Index = 0;             // basic load case row, or combination number - 1
    int CaseCount = 0;         // cases of the series
    bool ReportSwitch = false; // the series' "Deslocamentos Nodais" report switch
    bool NodalSection = false; // basic series: either series' switch opens the nodal section
    QString CaseName;          // basic series: the case's name
    QString MemberFile;        // "esforcos"
    QString NodalFile;         // "desnov"
    QString ReactionFile;      // "fort.22"
    double LongestBar = 0;
    int NodeCount = 0;                 // nodes of the drawn model
    TakenResultFiles* Taken = nullptr; // read from these, taken before, instead of the named files
    int Threads = 0; // that read the files at once; 0: by their size, one per core up to eight
};

enum class ReadOutcome { Complete, ResultFileMissing };

// Moves the reader to the start of the line after the next line whose first character is "#",
// or to the end of the file; false when there was no such line.
bool ScanToMarker(korv::TextFileReader& file);

// The largest bar length, 0 without bars.
double LongestBar(const TSObjectList<TElement>& elements);

// Reads the three result files of one case into the series' arrays of the store and appends the
// nodal displacement lines to the report. `file` is the shared reader, open on one file at a time
// and closed afterwards. Returns ResultFileMissing, having stored what the member result file
// held, when the nodal or the support reaction file does not exist; throws the reader's errors
// naming the file they were met in, and an Error naming the file when a file ends before its
// sections are complete.
// Whatever the files hold, nothing is stored outside the arrays: the arrays are sized from the
// member file's header and the series' case count (at least Index + 1), once the files have
// shown that they are large enough for the records those counts ask for; a reaction record
// whose node number is not one of the header's nodes ends the reactions, and a call whose
// extremes arrays do not fit the case count allocates them as the first call of a series does.
ReadOutcome ReadCaseResults(const ResultCase& resultCase, ResultStore& store,
                            ProcessingReport& report, std::optional<korv::TextFileReader>& file);
