#include "staffdb/StaffDBWnd.h"

#include "office/StandIn.h"

StaffDBWnd::StaffDBWnd(QWidget* parent) : Dialog(parent) {
  standin::Build(this, QStringLiteral("Staff Details"), 516, 422, QStringLiteral("Staff Details"),
                 QStringLiteral("Every member of staff has a record card: name, job, start date, wage and "
                                "a photograph.\n\nA good record keeps one fact in each field, so that the "
                                "cards can be sorted and searched, for example to find everyone who earns "
                                "more than the average wage."),
                 false);
}
