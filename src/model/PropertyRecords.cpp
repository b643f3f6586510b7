/*
 * Reads and writes property records one field at a time. Each record type's static Fields lists
 * its members in stream order, and TRecordFields passes them to FieldReader or FieldWriter. These
 * pick the string, float or integer call by the field's type. The SetData methods fill a record's
 * name and values in one call.
 */
#include "model/PropertyRecords.h"

#include "platform/ValueStream.h"

namespace {

struct FieldReader {
    TReader& reader;

    void read(QString& value) { value = reader.ReadString(); }
    void read(double& value) { value = reader.ReadFloat(); }
    void read(qint32& value) { value = reader.ReadInteger(); }
    // The comma fold handles the fields left to right, so the stream order is the order in which
    // Fields lists them.
    template <class... Field> void operator()(Field&... fields) { (read(fields), ...); }
};

struct FieldWriter {
    TWriter& writer;

    void write(const QString& value) { writer.WriteString(value); }
    void write(double value) { writer.WriteFloat(value); }
    void write(qint32 value) { writer.WriteInteger(value); }
    template <class... Field> void operator()(const Field&... fields) { (write(fields), ...); }
};

} // namespace

template <class Record> void TRecordFields<Record>::ReadFrom(TReader& reader) {
    // Fields is static, so the record is passed to it as its derived type.
    Record::Fields(static_cast<Record&>(*this), FieldReader{reader});
}

template <class Record> void TRecordFields<Record>::WriteTo(TWriter& writer) const {
    Record::Fields(static_cast<const Record&>(*this), FieldWriter{writer});
}

// The templates are defined only in this file, so only these six instantiations exist for other
// files to link against.
template class TRecordFields<TMaterial>;
template class TRecordFields<TSection>;
template class TRecordFields<TCLoad>;
template class TRecordFields<TULoad>;
template class TRecordFields<TLLoad>;
template class TRecordFields<TTemp>;

void TMaterial::SetData(const QString& name, double young, double weight, double cdt) {
    RWName = name;
    RWYoung = young;
    RWWeight = weight;
    RWCDT = cdt;
}

void TSection::SetData(const QString& name, double area, double inercia, double height, double cg) {
    RWName = name;
    RWArea = area;
    RWInercia = inercia;
    RWHeight = height;
    RWCG = cg;
}

void TCLoad::SetData(const QString& name, double fx, double fy, double mz, qint32 group) {
    RWName = name;
    RWFx = fx;
    RWFy = fy;
    RWMz = mz;
    RWGroup = group;
}

void TLLoad::SetData(const QString& name, qint32 cs, qint32 ct, double q11, double q12, double q21,
                     double q22, qint32 group) {
    RWName = name;
    RWCS = cs;
    RWCT = ct;
    RWQ11 = q11;
    RWQ12 = q12;
    RWQ21 = q21;
    RWQ22 = q22;
    RWGroup = group;
}

void TTemp::SetData(const QString& name, double ti, double tf, qint32 group) {
    RWName = name;
    RWTi = ti;
    RWTf = tf;
    RWGroup = group;
}
