/*
 * Writes the data part of the processing report. It covers the header, the general data, the node
 * and bar tables, the named basic load cases with their loads, the loaded nodes and bars of each
 * case, and the combination factors. DataPartWriter holds the report, the data and the named cases
 * worked out once, and write() appends each section in a fixed order. Loads, materials and
 * sections are found by name in the model's lists, and a bar's end nodes by number. The numbers
 * printed for nodes and bars are their list positions plus one.
 */
#include "results/ReportDataPart.h"

#include "model/Element.h"
#include "model/Lookups.h"
#include "model/Node.h"
#include "platform/NumberParse.h"
#include "platform/ReportFormat.h"
#include "results/ReportCases.h"

#include <utility>
#include <vector>

namespace {

using korv::formatFixed;
using korv::formatText;

// The record a node or bar names; a name that no record bears has no position, which the list
// refuses with its index error.
template <class T> const T& RecordNamed(const TSObjectList<T>& list, const QString& name) {
    return *list[FindByName(list, name)];
}

// Keeps the list's order. A case with no records of a kind gives an empty vector, which the load
// writers skip without a heading.
template <class T> std::vector<const T*> RecordsOfCase(const TSObjectList<T>& list, int number) {
    std::vector<const T*> records;
    for (const T* record : list)
        if (record->RWGroup == number)
            records.push_back(record);
    return records;
}

// A label of the general data, its colon in column 25.
QString Label(const char* text) {
    // Pads the text to 24 characters and then adds the colon. For example, "Projeto" gives seven
    // letters, 17 spaces and ":". A longer text is not cut.
    return QString::fromUtf8(text).leftJustified(24) + QLatin1Char(':');
}

class DataPartWriter {
public:
    // The named cases are worked out once and shared by every case-wise section, so each of them
    // lists the same cases in row order.
    DataPartWriter(ProcessingReport& report, const ReportData& data)
        : report(report), data(data), model(data.Model), cases(NamedCases(data.CaseNames)) {}

    void write() {
        writeHeader();
        writeGeneralData();
        writeNodes();
        writeBars();
        writeCaseNames();
        writeComposition();
        writeLoadedNodes();
        writeLoadedBars();
        writeCombinations();
    }

private:
    void add(const QString& entry) { report.append(entry); }

    void writeHeader() {
        add("\r");
        add("Korvatile\r\r");
        add("Programa para análise de pórticos planos e treliças planas\r");
        add("\r");
        add("Versão Beta\r"
            "\r"
            "Universidade\r"
            "Escola de Engenharia\r"
            "Departamento de Estruturas\r"
            "NAV | OTRB | KRM\r"
            "\r"
            "LCPM - Grupo de Pesquisa em Computação de Estruturas\r");
        add("\r");
        add("Autores\r"
            "Equipe de desenvolvimento do Korvatile\r");
        add("\r");
        add("Brasil\r"
            "2025\r");
        add("\r");
        add("Os resultados devem ser conferidos pelo usuário, que responde pelo seu uso.\r");
        add("\r");
        add("\r");
    }

    void writeGeneralData() {
        add("Relatório de Processamento\r");
        add("\r");
        add("Dados Gerais da Estrutura :\r");
        add("\r");
        add(Label("Projeto") + "  " + data.Project + "\r");
        add(Label("Responsável") + "  " + data.Person + "\r");
        // The four labelled counts go out as one entry. The case count is the number of case
        // names, whether named or empty, and the combination count is the number of rows in the
        // combination table.
        add(Label("Número de Nós") + formatFixed(model.Nodes.Count(), 4, 0) + "\r" +
            Label("Número de Elementos") + formatFixed(model.Elements.Count(), 4, 0) + "\r" +
            Label("Número de Carregamentos") + formatFixed(data.CaseNames.size(), 4, 0) + "\r" +
            Label("Número de Combinações") + formatFixed(combinationCount(), 4, 0) + "\r");
        add(Label("Tipo de Análise") + "  " + data.AnalysisName + "\r");
        add("\r");
        add("Data e Hora :" + data.Date + "  " + data.Time + "\r");
        add("\r");
    }

    void writeNodes() {
        add("Coordenadas e Restrições Nodais :\r");
        add("\r");
        add("   Nó        Coord X        Coord Y   RX   RY   RZ     Rec X     Rec Y     Rot Z\r");
        // Nodes are numbered by their position in the list, starting from 1. shownNode maps each
        // bar end to this same numbering.
        for (int i = 0; i < model.Nodes.Count(); ++i) {
            const TNode& node = *model.Nodes[i];
            add(formatFixed(i + 1, 5, 0) + formatFixed(node.x(), 15, 5) +
                formatFixed(node.y(), 15, 5) + formatFixed(node.RWUX, 5, 0) +
                formatFixed(node.RWUY, 5, 0) + formatFixed(node.RWRotZ, 5, 0) +
                formatFixed(node.RWRecUX, 10, 5) + formatFixed(node.RWRecUY, 10, 5) +
                formatFixed(node.RWRecRotZ, 10, 5) + "\r");
        }
        add("\r");
    }

    void writeBars() {
        add("Características das Barras :\r");
        add("\r");
        add(" Elem    I    J           Área             Inércia         Mód. Elast.       Rot\r");
        add("                          Gama                Alfa                   H      Y_cg\r");
        for (int e = 0; e < model.Elements.Count(); ++e) {
            const TElement& bar = *model.Elements[e];
            // A bar's material and section are looked up afresh for each bar, by the names the bar
            // holds.
            const TMaterial& material = RecordNamed(model.Materials, bar.RWMat);
            const TSection& section = RecordNamed(model.Sections, bar.RWSec);
            // The first line gives the bar's number, its end nodes, then area, inertia and elastic
            // modulus, and ends with the two Rot values, the second in a width of 2.
            add(formatFixed(e + 1, 5, 0) + formatFixed(shownNode(bar.RWNodeI), 5, 0) +
                formatFixed(shownNode(bar.RWNodeF), 5, 0) + formatFixed(section.RWArea, 15, 5) +
                formatFixed(section.RWInercia, 20, 5) + formatFixed(material.RWYoung, 20, 5) +
                formatFixed(bar.RWRotI, 8, 0) + formatFixed(bar.RWRotF, 2, 0) + "\r");
            // The second line, indented 15 spaces, gives the values under the Gama, Alfa, H and
            // Y_cg headings and is followed by a blank line.
            add(QString(15, QLatin1Char(' ')) + formatFixed(material.RWWeight, 15, 5) +
                formatFixed(material.RWCDT, 20, 5) + formatFixed(section.RWHeight, 20, 5) +
                formatFixed(section.RWCG, 10, 5) + "\r\r");
        }
        add("\r");
    }

    void writeCaseNames() {
        add("Carregamentos Básicos :\r");
        add("\r");
        for (const ReportCase& c : cases)
            add(formatFixed(c.Number, 3, 0) + " : " + c.Name + "\r");
        add("\r");
    }

    void writeComposition() {
        add("Composição dos Carregamentos Básicos :\r");
        add("\r");
        // Each case lists its nodal loads, then its distributed loads, then its temperature
        // effects, and each block appears only when it has records.
        for (const ReportCase& c : cases) {
            add("\r");
            add(c.Name + " : " + "\r");
            writeNodalLoads(RecordsOfCase(model.CLoads, c.Number));
            writeDistributedLoads(RecordsOfCase(model.DLoads, c.Number));
            writeTemperatures(RecordsOfCase(model.Temps, c.Number));
        }
        add("\r");
    }

    void writeNodalLoads(const std::vector<const TCLoad*>& loads) {
        if (loads.empty())
            return;
        add("\r");
        add("   Cargas Concentradas\r");
        add("                                 FX             FY             MZ\r");
        for (const TCLoad* load : loads)
            add(formatText(load->RWName, 20, 20) + formatFixed(load->RWFx, 15, 5) +
                formatFixed(load->RWFy, 15, 5) + formatFixed(load->RWMz, 15, 5) + "\r");
    }

    void writeDistributedLoads(const std::vector<const TLLoad*>& loads) {
        if (loads.empty())
            return;
        add("\r");
        add("   Cargas Distribuídas\r");
        add("                       TP            Q1X            Q2X            Q1Y            Q2Y"
            "\r");
        for (const TLLoad* load : loads) {
            // The name goes out as one entry, and the values follow as a second entry indented 24
            // spaces.
            add(formatText(load->RWName, 20, 20));
            // An RWCS of 0 prints G; any other value prints L.
            const QString axes = load->RWCS == 0 ? "G" : "L";
            add(QString(24, QLatin1Char(' ')) + axes + formatFixed(load->RWQ11, 15, 5) +
                formatFixed(load->RWQ21, 15, 5) + formatFixed(load->RWQ12, 15, 5) +
                formatFixed(load->RWQ22, 15, 5) + "\r");
        }
    }

    void writeTemperatures(const std::vector<const TTemp*>& temperatures) {
        if (temperatures.empty())
            return;
        add("\r");
        add("   Efeitos de Variação de Temperatura\r");
        add("                                 Ti             Ts\r");
        for (const TTemp* temperature : temperatures)
            add(formatText(temperature->RWName, 20, 20) + formatFixed(temperature->RWTi, 15, 5) +
                formatFixed(temperature->RWTf, 15, 5) + "\r");
    }

    void writeLoadedNodes() {
        add("Nós carregados :\r");
        for (const ReportCase& c : cases) {
            bool first = true;
            for (int i = 0; i < model.Nodes.Count(); ++i) {
                QStringList names;
                // Each name in the node's list is looked up among the nodal loads and kept only if
                // its group is this case, so the node's whole list is scanned once per case.
                for (const QString& name : model.Nodes[i]->RWFList)
                    appendOfCase(names, RecordNamed(model.CLoads, name), c);
                if (names.isEmpty())
                    continue;
                // std::exchange returns the old flag and clears it. The case's title is therefore
                // written only before its first loaded node, and a case with no loaded node writes
                // nothing.
                if (std::exchange(first, false))
                    writeLoadedTitle(c, "   Nó     Cargas...\r");
                writeLoadedItem(i, names);
            }
        }
        add("\r");
    }

    void writeLoadedBars() {
        add("Barras carregados :\r");
        for (const ReportCase& c : cases) {
            bool first = true;
            for (int e = 0; e < model.Elements.Count(); ++e) {
                const TElement& bar = *model.Elements[e];
                QStringList names;
                // Global and local distributed loads both come from the distributed load list, and
                // temperature effects from their own list. Their names come out in that order.
                for (const QString& name : bar.RWLGlobal)
                    appendOfCase(names, RecordNamed(model.DLoads, name), c);
                for (const QString& name : bar.RWLLocal)
                    appendOfCase(names, RecordNamed(model.DLoads, name), c);
                for (const QString& name : bar.RWLTemp)
                    appendOfCase(names, RecordNamed(model.Temps, name), c);
                if (names.isEmpty())
                    continue;
                if (std::exchange(first, false))
                    writeLoadedTitle(c, "Barra     Cargas...\r");
                writeLoadedItem(e, names);
            }
        }
        add("\r");
    }

    template <class T>
    static void appendOfCase(QStringList& names, const T& record, const ReportCase& c) {
        if (record.RWGroup == c.Number)
            names.append(record.RWName);
    }

    void writeLoadedTitle(const ReportCase& c, const char* heading) {
        add("\r");
        add("  " + c.Name + " : " + "\r");
        add("\r");
        add(heading);
    }

    // The shown number, then each load's name as an entry of its own.
    void writeLoadedItem(int position, const QStringList& names) {
        // The number takes a width of 5 and is followed by five spaces. Each name gets a trailing
        // " , ", the last one included.
        add(formatFixed(position + 1, 5, 0) + "     ");
        for (const QString& name : names)
            add(name + " , ");
        add("\r");
    }

    void writeCombinations() {
        add("Combinações de Carregamentos Básicos :\r");
        add("\r");
        // Combinations are numbered from 1, and row k - 1 of the table holds their factors.
        for (int k = 1; k <= combinationCount(); ++k) {
            const QStringList& factors = data.Combinations[k - 1];
            add("   Combinação " + formatFixed(k, 3, 0) + " :  " + "\r");
            // Slot 0 holds the self-weight factor and slot c.Number the case's factor.
            // QStringList::value gives an empty string for a slot the row does not have.
            add(factorLine("Peso Próprio", factors.value(0)));
            for (const ReportCase& c : cases)
                add(factorLine(c.Name, factors.value(c.Number)));
        }
    }

    static QString factorLine(const QString& name, const QString& factor) {
        // The factor is held as text and is parsed only to print it.
        return formatText(name, 25, 25) + " : " + formatFixed(korv::strToFloat(factor), 10, 5) +
               "\r";
    }

    int combinationCount() const { return int(data.Combinations.size()); }

    // FindByNumber gives the list position of the node with that number; adding one gives the
    // number writeNodes prints for it.
    int shownNode(qint32 number) const { return FindByNumber(model.Nodes, number) + 1; }

    ProcessingReport& report;
    const ReportData& data;
    const AnalysisModel& model;
    const QList<ReportCase> cases;
};

} // namespace

// A writer is built for each call, so the named cases are taken from the current data every time.
void AppendDataPart(ProcessingReport& report, const ReportData& data) {
    DataPartWriter(report, data).write();
}

// This is appended apart from the data part: three blank entries, then the title of the structure
// picture.
void AppendPictureCaption(ProcessingReport& report) {
    report.append("\r");
    report.append("\r");
    report.append("\r");
    report.append("Geometria e Condições de Contorno da Estrutura Analisada\r");
}
