#pragma once

// Whether a cross-section's area, moment of inertia, height and centroid position describe a
// section that can exist: one of the two roots of its width relation must lie strictly inside
// the height. Values that make the relation meaningless (a negative radicand, a zero area) fail.
bool SectionIsValid(double area, double inertia, double height, double centroid);
