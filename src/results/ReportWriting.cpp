/*
 * Fills the main form's processing report. WordFile clears it, appends the data part from the
 * current model, load tables, project heading, analysis name and the system's short date and long
 * time, then saves a viewport snapshot and adds the picture caption. WordResult appends the
 * results part under the report menu's switches without clearing, so it belongs after WordFile.
 */
#include "analysis/AnalysisModel.h"
#include "app/AnalysisTypeDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/Bmp32.h"
#include "results/ReportDataPart.h"
#include "results/ReportResultsPart.h"
#include "scene/Viewer.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

void TForm1::WordFile() {
    Report.clear();
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale system = QLocale::system();
    AppendDataPart(Report, {CurrentAnalysisModel(), loadCases.countedCaseNames(),
                            loadCases.combinations(), projectHeading.project, projectHeading.person,
                            Form9->AnalysisName, system.toString(now.date(), QLocale::ShortFormat),
                            system.toString(now.time(), QLocale::LongFormat)});
    // The picture of the structure is taken but the report holds only its caption.
    const QString picture = StartDir + "/images/auxbmpfile.bmp";
    // The snapshot goes to a bitmap file that is removed once the caption is added; nothing here
    // reads the file.
    korv::writeBmp32(GLSceneViewer->snapshot(), picture);
    AppendPictureCaption(Report);
    QFile::remove(picture);
}

void TForm1::WordResult() {
    AppendResultsPart(Report,
                      {Results, loadCases.countedCaseNames(), loadCases.combinationCount(),
                       NodeList->Count(), ElementList->Count(), basicReactionsItem->isChecked(),
                       combinationReactionsItem->isChecked(), basicBarForcesItem->isChecked(),
                       combinationBarForcesItem->isChecked()});
}
