// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tform1.h"
#include "ui/tform2.h"
#include "ui/tform3.h"
#include "ui/tform4.h"

namespace quiz {
class RandomSource;
}

namespace ui {

// The program's four windows, created in this order, the main window first.
class Forms {
public:
    explicit Forms(quiz::RandomSource& random);

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
};

} // namespace ui
