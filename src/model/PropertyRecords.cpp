#include "model/PropertyRecords.h"

#include "platform/ValueStream.h"

void TMaterial::SetData(const QString& name, double young, double weight, double cdt) {
    RWName = name;
    RWYoung = young;
    RWWeight = weight;
    RWCDT = cdt;
}

void TMaterial::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWYoung = reader.ReadFloat();
    RWWeight = reader.ReadFloat();
    RWCDT = reader.ReadFloat();
}

void TMaterial::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteFloat(RWYoung);
    writer.WriteFloat(RWWeight);
    writer.WriteFloat(RWCDT);
}

void TSection::SetData(const QString& name, double area, double inercia, double height, double cg) {
    RWName = name;
    RWArea = area;
    RWInercia = inercia;
    RWHeight = height;
    RWCG = cg;
}

// The file format has the height before the inertia, unlike the field order.
void TSection::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWArea = reader.ReadFloat();
    RWHeight = reader.ReadFloat();
    RWInercia = reader.ReadFloat();
    RWCG = reader.ReadFloat();
}

void TSection::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteFloat(RWArea);
    writer.WriteFloat(RWHeight);
    writer.WriteFloat(RWInercia);
    writer.WriteFloat(RWCG);
}

void TCLoad::SetData(const QString& name, double fx, double fy, double mz, qint32 group) {
    RWName = name;
    RWFx = fx;
    RWFy = fy;
    RWMz = mz;
    RWGroup = group;
}

void TCLoad::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWFx = reader.ReadFloat();
    RWFy = reader.ReadFloat();
    RWMz = reader.ReadFloat();
    RWGroup = reader.ReadInteger();
}

void TCLoad::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteFloat(RWFx);
    writer.WriteFloat(RWFy);
    writer.WriteFloat(RWMz);
    writer.WriteInteger(RWGroup);
}

void TULoad::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWCS = reader.ReadInteger();
    RWQ1 = reader.ReadFloat();
    RWQ2 = reader.ReadFloat();
    RWGroup = reader.ReadInteger();
}

void TULoad::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteInteger(RWCS);
    writer.WriteFloat(RWQ1);
    writer.WriteFloat(RWQ2);
    writer.WriteInteger(RWGroup);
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

void TLLoad::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWCS = reader.ReadInteger();
    RWCT = reader.ReadInteger();
    RWQ11 = reader.ReadFloat();
    RWQ12 = reader.ReadFloat();
    RWQ21 = reader.ReadFloat();
    RWQ22 = reader.ReadFloat();
    RWGroup = reader.ReadInteger();
}

void TLLoad::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteInteger(RWCS);
    writer.WriteInteger(RWCT);
    writer.WriteFloat(RWQ11);
    writer.WriteFloat(RWQ12);
    writer.WriteFloat(RWQ21);
    writer.WriteFloat(RWQ22);
    writer.WriteInteger(RWGroup);
}

void TTemp::SetData(const QString& name, double ti, double tf, qint32 group) {
    RWName = name;
    RWTi = ti;
    RWTf = tf;
    RWGroup = group;
}

void TTemp::ReadFrom(TReader& reader) {
    RWName = reader.ReadString();
    RWTi = reader.ReadFloat();
    RWTf = reader.ReadFloat();
    RWGroup = reader.ReadInteger();
}

void TTemp::WriteTo(TWriter& writer) const {
    writer.WriteString(RWName);
    writer.WriteFloat(RWTi);
    writer.WriteFloat(RWTf);
    writer.WriteInteger(RWGroup);
}
