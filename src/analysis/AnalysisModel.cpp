/*
 * Binds an AnalysisModel to the program's seven global model lists.
 */
#include "analysis/AnalysisModel.h"

AnalysisModel CurrentAnalysisModel() {
    return {*NodeList,  *ElementList, *MaterialList, *SectionList,
            *CLoadList, *DLoadList,   *TempList};
}
