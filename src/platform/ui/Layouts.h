#pragma once

#include <QWidget>

#include <initializer_list>

namespace platform::ui {

// The widgets side by side from the left, without margins, the rest of the
// width left empty: a line of a register's page.
QWidget* row(std::initializer_list<QWidget*> widgets);

}  // namespace platform::ui
