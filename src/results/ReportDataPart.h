#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/ProcessingReport.h"
#include "analysis/SolverRun.h"

#include <QStringList>

// What the data part of the processing report restates: the model, the two load tables and the
// project data as they are when a run starts.
struct ReportData {
    AnalysisModel Model;
    // Column 1 of the basic load case table, rows 0 to its count - 1 (the count is the size); an
    // empty name is a row without a case.
    QStringList CaseNames;
    // The combination table's cells [row][column]: row 0 the headings, each further row one
    // combination with the self-weight factor in column 0 and that of case c in column c.
    CombinationTable Combinations;
    QString Project;      // "Projeto" of the project data
    QString Person;       // "Responsável" of the project data
    QString AnalysisName; // the analysis type chosen for the run
    QString Date;         // when the run started, as shown
    QString Time;
};

// Appends the data part from its header to the load combinations; the picture caption that ends
// it is separate, since a snapshot of the viewport is saved just before it. Throws the index
// error of a record name that no record bears and the conversion error of a factor text that is
// not a number; the entries appended before stay.
void AppendDataPart(ProcessingReport& report, const ReportData& data);

void AppendPictureCaption(ProcessingReport& report);
