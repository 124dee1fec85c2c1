#pragma once
#include <cairo.h>

#include "frontend/PaintKit.h"

namespace frontend::paint {

// A painter's design box for as long as it lives: cairo's state is kept, the box of dw x dh units is
// fitted to the w x h pixels being painted, and the state comes back when the box goes out of scope.
class DesignBox {
public:
    DesignBox(cairo_t* cr, double w, double h, double dw, double dh) : _cr(cr) {
        cairo_save(cr);
        Design(cr, w, h, dw, dh);
    }
    ~DesignBox() { cairo_restore(_cr); }
    DesignBox(const DesignBox&) = delete;
    DesignBox& operator=(const DesignBox&) = delete;

private:
    cairo_t* _cr;
};

}  // namespace frontend::paint
