#pragma once

#include "picture_button.h"

namespace agirlik {

// A transparent area that opens a web address when clicked: screen readers hear a link.
class LinkArea : public PictureButton {
    Q_OBJECT
public:
    using PictureButton::PictureButton;
};

} // namespace agirlik
