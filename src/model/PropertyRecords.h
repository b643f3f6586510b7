#pragma once

#include <QString>
#include <QtGlobal>

class TReader;
class TWriter;

// Base of the named property records. Nodes and bars refer to a record only by its name, which
// is compared exactly (case matters).
class TGeneral {
public:
    virtual ~TGeneral() = default;
    virtual void ReadFrom(TReader& reader) = 0;
    virtual void WriteTo(TWriter& writer) const = 0;

    QString RWName;
};

// Reads and writes a record through its one list of fields in file order, so that reading and
// writing cannot drift apart. `Record::Fields(record, visit)` hands every field to `visit`.
template <class Record> class TRecordFields : public TGeneral {
public:
    void ReadFrom(TReader& reader) final;
    void WriteTo(TWriter& writer) const final;
};

class TMaterial : public TRecordFields<TMaterial> {
public:
    static constexpr const char* ClassName = "TMaterial";
    void SetData(const QString& name, double young, double weight, double cdt);
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWYoung, r.RWWeight, r.RWCDT);
    }

    double RWYoung = 0;  // modulus of elasticity
    double RWWeight = 0; // specific weight
    double RWCDT = 0;    // coefficient of thermal expansion
};

class TSection : public TRecordFields<TSection> {
public:
    static constexpr const char* ClassName = "TSection";
    void SetData(const QString& name, double area, double inercia, double height, double cg);
    // The file has the height before the inertia, unlike the field order.
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWArea, r.RWHeight, r.RWInercia, r.RWCG);
    }

    double RWArea = 0;
    double RWInercia = 0; // moment of inertia
    double RWHeight = 0;
    double RWCG = 0; // position of the centroid
};

// Nodal (concentrated) load.
class TCLoad : public TRecordFields<TCLoad> {
public:
    static constexpr const char* ClassName = "TCLoad";
    void SetData(const QString& name, double fx, double fy, double mz, qint32 group);
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWFx, r.RWFy, r.RWMz, r.RWGroup);
    }

    double RWFx = 0;
    double RWFy = 0;
    double RWMz = 0;
    qint32 RWGroup = 0; // basic load case, 1 to 20
};

// Uniform distributed load: only ever read from a file, never made by a command.
class TULoad : public TRecordFields<TULoad> {
public:
    static constexpr const char* ClassName = "TULoad";
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWCS, r.RWQ1, r.RWQ2, r.RWGroup);
    }

    qint32 RWCS = 0; // reference system
    double RWQ1 = 0;
    double RWQ2 = 0;
    qint32 RWGroup = 0;
};

// Distributed load, uniform or linear.
class TLLoad : public TRecordFields<TLLoad> {
public:
    static constexpr const char* ClassName = "TLLoad";
    void SetData(const QString& name, qint32 cs, qint32 ct, double q11, double q12, double q21,
                 double q22, qint32 group);
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWCS, r.RWCT, r.RWQ11, r.RWQ12, r.RWQ21, r.RWQ22, r.RWGroup);
    }

    qint32 RWCS = 0;  // 0 global, 1 local
    qint32 RWCT = 0;  // 0 uniform, 1 linear
    double RWQ11 = 0; // X at the start of the bar
    double RWQ12 = 0; // Y at the start
    double RWQ21 = 0; // X at the end
    double RWQ22 = 0; // Y at the end
    qint32 RWGroup = 0;
};

// Temperature effect.
class TTemp : public TRecordFields<TTemp> {
public:
    static constexpr const char* ClassName = "TTemp";
    void SetData(const QString& name, double ti, double tf, qint32 group);
    template <class Self, class Visit> static void Fields(Self& r, Visit&& visit) {
        visit(r.RWName, r.RWTi, r.RWTf, r.RWGroup);
    }

    double RWTi = 0; // bottom fibre
    double RWTf = 0; // top fibre
    qint32 RWGroup = 0;
};

extern template class TRecordFields<TMaterial>;
extern template class TRecordFields<TSection>;
extern template class TRecordFields<TCLoad>;
extern template class TRecordFields<TULoad>;
extern template class TRecordFields<TLLoad>;
extern template class TRecordFields<TTemp>;
