#pragma once

#include "analysis/AnalysisModel.h"
#include "analysis/ProcessingReport.h"
#include "analysis/SolverRun.h"

#include <QStringList>

// What the data part of the processing report restates: the model, the two load tables and the
// project data as they are when a run starts.
struct ReportData {
    AnalysisModel Model;
    // The names of the counted basic load cases (the count is the size); an empty name is a case
    // that is skipped.
    QStringList CaseNames;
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
