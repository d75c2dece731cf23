#pragma once
// The auditor's assessment of a company at the end of its game, finished or
// bankrupt: a comment of fixed sentences chosen by capital, position among
// the competition, staff growth and morale, and a points total of 0 to 20
// that gives one to six stars.

#include <QString>
#include <QtGlobal>

namespace Globals {

// The auditor's comment on the company as it stands now. Starts the points
// total from 0 every time and leaves it in Globals::finalrating, so the same
// company always gets the same comment and total.
QString PrintAuditorComment();

// The stars of a points total: "1 Star *" for 0 to 5, "2 Stars **" for 6 to
// 9, "3 Stars ***" for 10 to 13, "4 Stars ****" for 14 to 16, "5 Stars *****"
// for 17 to 19 and "6 Stars ******" above; always "1 Star *" for a capital
// below 1.
QString StarRating(qint64 points, qint64 capital);

}  // namespace Globals
