/*
 * Rewrites the solver's refusal reason so that each "nó N" or "elemento N" carries the drawing's
 * number of the node or bar at input position N. One pass over the matches copies the text between
 * them unchanged and swaps only the captured digits.
 */
#include "analysis/SolverReason.h"

#include "model/Element.h"
#include "model/Node.h"

#include <QRegularExpression>

namespace {

template <class T> QString numberOf(const TSObjectList<T>& list, const QString& position) {
    // toInt() gives 0 for text that is no number, so the index is -1 and the text stays. Example:
    // "3" gives index 2; with two records it stays "3".
    const int index = position.toInt() - 1;
    return index >= 0 && index < list.Count() ? QString::number(list[index]->RWIndex) : position;
}

} // namespace

QString ReasonForUser(const QString& reason, const TSObjectList<TNode>& nodes,
                      const TSObjectList<TElement>& elements) {
    // Case-insensitive, so "Nó 3" matches too; Unicode properties let "ó" count as a letter for
    // the boundaries and case folding.
    static const QRegularExpression named(QStringLiteral("\\b(nó|elemento) ([0-9]+)\\b"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : named.globalMatch(reason)) {
        const bool node = match.captured(1).compare(QStringLiteral("nó"), Qt::CaseInsensitive) == 0;
        const QString number =
            node ? numberOf(nodes, match.captured(2)) : numberOf(elements, match.captured(2));
        // The word before the number keeps its case. Example: "falha no nó 2", node 2 numbered 7,
        // gives "falha no nó 7".
        text += reason.mid(copied, match.capturedStart(2) - copied) + number;
        copied = match.capturedEnd(2);
    }
    // With no match, text is empty and the whole reason is returned.
    return text + reason.mid(copied);
}
