#pragma once

#include <QStringList>

class TReader;
class TWriter;

// A name list in a model list file: its count, then each name.
void WriteNameList(TWriter& writer, const QStringList& names);
QStringList ReadNameList(TReader& reader);
