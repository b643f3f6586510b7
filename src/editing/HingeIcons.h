#pragma once

#include <QIcon>
#include <QSize>

// The pictures of the hinge pattern buttons: a bar with its two ends, an open circle where the
// end is a hinge and a filled dot where it is rigid.
namespace HingeIcons {

inline constexpr QSize Size(96, 20);

// Pattern -1: no hinge, 0: hinges at both ends, 1: at the end node, 2: at the start node.
QIcon Icon(int pattern);

} // namespace HingeIcons
