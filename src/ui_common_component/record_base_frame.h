#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

/// Base of the main window's recording pages.
class record_base_frame : public base_wgt
{
    Q_OBJECT

public:
    explicit record_base_frame(QWidget* parent = nullptr);

    /// An idle page is off the screen: it stops its previews and frees its capture items.
    virtual void set_idle(bool idle);
    /// Makes this page the receiver of the global hot keys, or releases them.
    virtual void bind_hotkeys(bool bind);

signals:
    void sig_go_home_page();
};
