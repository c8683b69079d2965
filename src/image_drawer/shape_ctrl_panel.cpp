/*
 * Runs the annotation tool bar: a click becomes a shape_option signal with a colour and a size,
 * and nothing is drawn here. Tools sit in a button group and go through on_tool_clicked(), which
 * swaps the colour panels and then reports; commands emit the signal straight away and leave the
 * current tool alone. `current_option` selects the panel that the other methods show, hide and
 * move. arrange() fits the bar to the screen height, and place_color_panel() relies on its result,
 * so the layout must come first.
 */
#include "shape_ctrl_panel.h"

#include "floating_tool.h"
#include "platform/desktop/window_effects.h"
#include "shape_color_ctrl_pannel.h"
#include "text_color_ctrl_pannel.h"
#include "ui_shape_ctrl_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Free pixels between a colour panel's right edge and the bar's left edge.
constexpr int panel_gap = 10;
/// The room that the bar keeps from the screen's top and bottom edges when it must shrink.
constexpr int screen_margin = 10;
/// The column's metrics as designed; a tighter column may shrink its spacing down to `least_spacing`.
constexpr int tool_size = 24;
constexpr int side_margin = 8;
constexpr int end_margin = 16;
constexpr int designed_spacing = 16;
constexpr int least_spacing = 8;
constexpr int column_spacing = 8;

/// How far below the bar's top a tool's panel lies, and where its pointer then faces the tool's button.
struct panel_place {
    int offset = 0;
    // Also the fallback for tools without an entry in `panel_places`, such as option_pin:
    // QMap::value() then returns offset 0 and arrow_y 20.
    int arrow_y = 20;
};

// The sum of both numbers is the pointer's distance from the bar's top. Pen gives 65 and Highlight
// 105, one designed step of 40 (tool_size 24 + designed_spacing 16) apart.
const QMap<shape_option, panel_place> panel_places = {
    {option_pen, {0, 65}},          {option_highlight, {0, 105}},  {option_line, {0, 143}},
    {option_arrow, {50, 118}},      {option_rectangle, {85, 126}}, {option_ellipse, {125, 121}},
    {option_numbering, {170, 121}}, {option_text, {200, 121}},
};

} // namespace

shape_ctrl_panel::shape_ctrl_panel(QWidget* parent)
    : base_wgt(parent)
    , ui(std::make_unique<Ui::shape_ctrl_panelClass>())
    , tools(new QButtonGroup(this))
{
    make_floating_tool(this);
    ui->setupUi(this);
    platform::mask_to_body(this, ui->main_wgt, floating_tool_radius);
    set_movable(true);
    set_undo_redo_enabled(false, false, false);
    set_tool_tips();
    // Must be read before arrange() first calls setFixedSize(), which overwrites the minimum size.
    designed_size = minimumSize();
    // The order is kept in a list of its own, because arrange() deletes the layout and builds
    // another from this list.
    for (int i = 0; i < ui->verticalLayout->count(); ++i) {
        if (QWidget* item = ui->verticalLayout->itemAt(i)->widget())
            items.append(item);
    }

    const std::pair<QAbstractButton*, shape_option> tool_buttons[] = {
        {ui->btn_cursor, option_mouse},    {ui->btn_free_pen, option_pen},    {ui->btn_highlight, option_highlight},
        {ui->btn_line, option_line},       {ui->btn_arrow, option_arrow},     {ui->btn_rect, option_rectangle},
        {ui->btn_ellipse, option_ellipse}, {ui->btn_label, option_numbering}, {ui->btn_text, option_text},
        {ui->btn_pin, option_pin},         {ui->btn_mosaic, option_mosaic},
    };
    for (const auto& [button, option] : tool_buttons) {
        button->setCheckable(true);
        tools->addButton(button, option);
    }
    connect(tools, &QButtonGroup::idClicked, this, &shape_ctrl_panel::on_tool_clicked);

    // Commands stay out of the group, so clicking one neither unchecks the tool nor hides its
    // colour panel. Their size is 0.
    const auto add_command = [this](QAbstractButton* button, shape_option option, Qt::GlobalColor color) {
        connect(button, &QAbstractButton::clicked, this,
                [this, option, color] { emit sig_darw_shape_option(option, color, 0); });
    };
    add_command(ui->btn_board, option_white_board, Qt::white);
    add_command(ui->btn_pre, option_undo, Qt::black);
    add_command(ui->btn_next, option_redo, Qt::black);
    add_command(ui->btn_clear, option_clear, Qt::black);
    add_command(ui->btn_close, option_close, Qt::black);
}

// The colour panels are children of the bar's parent, so they would outlive the bar if it did not
// delete them. A QPointer is null here if the parent has already destroyed its panel.
shape_ctrl_panel::~shape_ctrl_panel()
{
    for (color_ctrl_pannel* panel : qAsConst(color_panels)) {
        if (panel)
            panel->deleteLater();
    }
}

void shape_ctrl_panel::set_tool_tips()
{
    ui->btn_cursor->setToolTips(tr("Mouse cursor"));
    ui->btn_free_pen->setToolTips(tr("Pen"));
    ui->btn_highlight->setToolTips(tr("Highlight"));
    ui->btn_line->setToolTips(tr("Line"));
    ui->btn_arrow->setToolTips(tr("Arrow"));
    ui->btn_rect->setToolTips(tr("Rectangle"));
    ui->btn_ellipse->setToolTips(tr("Ellipse"));
    ui->btn_label->setToolTips(tr("Numbering"));
    ui->btn_text->setToolTips(tr("Text"));
    ui->btn_mosaic->setToolTips(tr("Mosaic"));
    ui->btn_pin->setToolTips(tr("Pin"));
    ui->btn_board->setToolTips(tr("White board"));
    ui->btn_pre->setToolTips(tr("Undo"));
    ui->btn_next->setToolTips(tr("Redo"));
    ui->btn_clear->setToolTips(tr("Clear"));
    ui->btn_close->setToolTips(tr("Close"));
}

void shape_ctrl_panel::select_mouse_cursor()
{
    // click() takes the same path as the user's click: the group unchecks the previous tool, and
    // on_tool_clicked() hides its panel and emits the signal.
    ui->btn_cursor->click();
}

void shape_ctrl_panel::set_panel_visible(bool visible)
{
    setVisible(visible);
    if (color_ctrl_pannel* panel = current_color_panel()) {
        // Placed before it is shown, so that it does not appear first at an outdated position.
        place_color_panel();
        panel->setVisible(visible);
    }
}

void shape_ctrl_panel::set_undo_redo_enabled(bool undo, bool redo, bool clear)
{
    ui->btn_pre->setEnabled(undo);
    ui->btn_next->setEnabled(redo);
    ui->btn_clear->setEnabled(clear);
}

void shape_ctrl_panel::set_mosaic_visible(bool visible)
{
    ui->btn_mosaic->setVisible(visible);
    arrange();
}

void shape_ctrl_panel::set_pin_visible(bool visible)
{
    ui->btn_pin->setVisible(visible);
    arrange();
}

void shape_ctrl_panel::set_white_board_visible(bool visible)
{
    ui->btn_board->setVisible(visible);
    arrange();
}

void shape_ctrl_panel::fit_to(const QRect& area)
{
    // The order matters: placing the panel reads `as_designed` and the button positions that
    // arrange() has just set.
    fit_area = area;
    arrange();
    place_color_panel();
}

void shape_ctrl_panel::arrange()
{
    // Until fit_to() has given a valid area, the room equals the designed height, so the designed
    // column stays.
    const int room = fit_area.isValid() ? fit_area.height() - 2 * screen_margin : designed_size.height();
    const bool fits_as_designed = room >= designed_size.height();
    // The existing column can stay: a box layout skips hidden widgets by itself, and the bar keeps
    // its designed size.
    if (fits_as_designed && as_designed)
        return;

    QList<QWidget*> shown;
    for (QWidget* item : qAsConst(items)) {
        // isHidden() is true only for an item hidden explicitly. isVisible() would be false for
        // all of them while the bar itself is not on the screen.
        if (!item->isHidden())
            shown.append(item);
    }
    int heights = 0;
    // An item with a lower maximum height, such as 1, counts with that height; a tool counts 24 at
    // most.
    for (QWidget* item : qAsConst(shown))
        heights += std::min(item->maximumHeight(), tool_size);
    const int gaps = std::max(1, int(shown.size()) - 1);
    // Division rounds down, so the column never outgrows the room. With 12 tools of 24 and room
    // 420, (420 - 32 - 288) / 11 gives 9, a column 419 high. Room 400 gives 7, less than
    // least_spacing, so the grid is used. In a very low room the value is negative, which also
    // leads to the grid.
    const int tight_spacing = std::min(designed_spacing, (room - 2 * end_margin - heights) / gaps);

    // QWidget::setLayout() refuses a second layout, so the old one goes first. Deleting a layout
    // leaves its widgets alive.
    delete ui->main_wgt->layout();
    QLayout* layout = nullptr;
    QSize size = designed_size;
    if (fits_as_designed || tight_spacing >= least_spacing) {
        auto* column = new QVBoxLayout;
        column->setSpacing(fits_as_designed ? designed_spacing : tight_spacing);
        // Hidden items are added too, so they get their place back when they are shown.
        for (QWidget* item : qAsConst(items))
            column->addWidget(item);
        layout = column;
        if (!fits_as_designed)
            size.setHeight(2 * end_margin + heights + gaps * tight_spacing);
    } else {
        // Columns of equal rows, filled top to bottom and then left to right, in the column's order.
        const int most_rows = std::max(1, (room - 2 * end_margin + designed_spacing) / (tool_size + designed_spacing));
        // Both divisions round up. For 12 tools in room 400, most_rows is (400 - 32 + 16) / 40 =
        // 9, which needs 2 columns; these are then evened out to 6 rows each. The bar becomes 72
        // wide and 256 high.
        const int columns = (int(shown.size()) + most_rows - 1) / most_rows;
        const int rows = (int(shown.size()) + columns - 1) / columns;
        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(designed_spacing);
        grid->setHorizontalSpacing(column_spacing);
        for (int i = 0; i < shown.size(); ++i)
            grid->addWidget(shown[i], i % rows, i / rows, Qt::AlignCenter);
        layout = grid;
        size = QSize(2 * side_margin + columns * tool_size + (columns - 1) * column_spacing,
                     2 * end_margin + rows * tool_size + (rows - 1) * designed_spacing);
    }
    layout->setContentsMargins(side_margin, end_margin, side_margin, end_margin);
    ui->main_wgt->setLayout(layout);
    as_designed = fits_as_designed;
    setFixedSize(size);
    ui->main_wgt->setGeometry(QRect(QPoint(), size));
    // Gives the buttons their geometry now instead of at a later event, since place_color_panel()
    // may read it next.
    layout->activate();
}

void shape_ctrl_panel::uncheck_white_board()
{
    // setChecked() does not emit clicked(), the signal that the command is connected to.
    ui->btn_board->setChecked(false);
}

void shape_ctrl_panel::on_tool_clicked(int option)
{
    // Must run before `current_option` changes, because current_color_panel() looks up the panel
    // by it.
    if (option != current_option && current_color_panel())
        current_color_panel()->hide();
    current_option = shape_option(option);

    // The Mouse cursor reports these as they are: an invalid colour and size 0.
    QColor color;
    int size = 0;
    if (current_option != option_mouse) {
        show_color_panel();
        // Never null here: show_color_panel() has just made the panel if there was none.
        current_color_panel()->get_color_and_size(color, size);
    }
    on_color_chosen(color, size);
}

// Also the slot for a choice made in a panel, which is reported at once under the current tool.
void shape_ctrl_panel::on_color_chosen(QColor color, int size)
{
    emit sig_darw_shape_option(current_option, color, size);
}

color_ctrl_pannel* shape_ctrl_panel::current_color_panel() const
{
    // value() adds no entry for a tool without a panel, whereas operator[] would.
    return color_panels.value(current_option);
}

void shape_ctrl_panel::show_color_panel()
{
    // A reference into the map, so the new panel is stored under its tool. A panel destroyed
    // elsewhere reads as null and is made again.
    QPointer<color_ctrl_pannel>& panel = color_panels[current_option];
    if (!panel) {
        if (current_option == option_text)
            panel = new text_color_ctrl_pannel(parentWidget());
        else
            panel = new shape_color_ctrl_pannel(parentWidget());
        panel->set_arrow_y(panel_places.value(current_option).arrow_y);
        connect(panel, &color_ctrl_pannel::sig_choose_color_and_size, this, &shape_ctrl_panel::on_color_chosen);
    }
    place_color_panel();
    panel->show();
}

void shape_ctrl_panel::place_color_panel()
{
    color_ctrl_pannel* panel = current_color_panel();
    if (!panel)
        return;
    int width = 0;
    int height = 0;
    panel->get_panel_size(width, height);
    const panel_place place = panel_places.value(current_option);
    // As designed, each panel has its own place beside the column. Otherwise its pointer faces its tool's button.
    int top = y() + place.offset;
    int pointer_y = place.arrow_y;
    if (!as_designed) {
        // Brings the button geometry up to date in case an item was shown or hidden since the last
        // layout pass.
        ui->main_wgt->layout()->activate();
        top = y() + tools->button(current_option)->geometry().center().y() - pointer_y - color_ctrl_pannel::pointer_tip;
    }
    if (fit_area.isValid()) {
        // QRect::bottom() is top + height - 1, hence the + 1. In an area from 0 with height 1080,
        // a panel 300 high wanted at 850 moves up to 780, and the pointer moves down by the same
        // 70 to keep facing its button. A panel higher than the area keeps its top edge visible.
        const int fitted =
            std::max(fit_area.top(), std::min(top, fit_area.bottom() + 1 - std::max(height, panel->height())));
        pointer_y += top - fitted;
        top = fitted;
    }
    panel->set_arrow_y(pointer_y);
    panel->move(x() - width - panel_gap, top);
}

void shape_ctrl_panel::moveEvent(QMoveEvent* event)
{
    // The panel is a sibling of the bar and would not follow it by itself.
    place_color_panel();
    base_wgt::moveEvent(event);
}

void shape_ctrl_panel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        set_tool_tips();
    base_wgt::changeEvent(event);
}
