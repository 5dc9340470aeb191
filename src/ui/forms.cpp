// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms.h"

namespace ui {

Forms::Forms(quiz::RandomSource& random) : Form1(random, *this), Form2(Form1), Form3(Form1), Form4(Form1) {}

} // namespace ui
