/*
 * Collects feature wishes as ticked options, a description and an email address, and posts them as
 * JSON to the feedback service. Submitting blocks further submits and sends the request; the reply
 * comes back through the network manager's finished signal, and its outcome is shown as a tip
 * before the dialog closes. The options are made in the constructor but laid out at the first
 * show, when the width is known. Every change of the options or the text goes through one check
 * that decides whether the submit button is enabled.
 */
#include "main_window/ImageNewFunctionDialog.h"
#include "ui_ImageNewFunctionDialog.h"

#include "main_window/product_info.h"
#include "platform/desktop/window_effects.h"
#include "utils/json_utils.h"
#include "vesk_widgets/AutoCloseFloatTip.h"

#include <QButtonGroup>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

constexpr int frame_radius = 12;
constexpr int shadow_reach = 12;
constexpr QColor shadow_color(38, 78, 119, 127);
constexpr QColor placeholder_color(0x9C, 0x9C, 0x9C);
constexpr int option_height = 30;
constexpr int option_spacing = 8;
// Counted in UTF-16 units, as QString does, so a character outside the basic plane takes two.
constexpr int longest_description = 1000;
constexpr int answer_timeout_ms = 30000;
constexpr int thanks_ms = 2000;
constexpr int error_ms = 3000;
constexpr auto email_pattern = R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})";

/// Under a style sheet, a placeholder would look like typed text.
void dim_placeholder(QWidget* field)
{
    field->ensurePolished();
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, placeholder_color);
    field->setPalette(palette);
}

/// A row whose widgets, inserted before its last item, keep to the left.
QHBoxLayout* add_row(QVBoxLayout* rows)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(option_spacing);
    row->addStretch();
    rows->addLayout(row);
    return row;
}

} // namespace

ImageNewFunctionDialog::ImageNewFunctionDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ImageNewFunctionDialog>())
    , option_group(new QButtonGroup(this))
    , network(new QNetworkAccessManager(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    // The shadow is painted outside the frame, in a margin that must be see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    platform::mask_to_body(this, ui->frame, frame_radius);
    ui->lineEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(email_pattern), this));
    dim_placeholder(ui->textEdit);
    dim_placeholder(ui->lineEdit);
    network->setTransferTimeout(answer_timeout_ms);
    group_options();
    update_submit_enabled();

    connect(ui->submitBtn, &QPushButton::clicked, this, &ImageNewFunctionDialog::onSubmitBtnClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->textEdit, &QTextEdit::textChanged, this, &ImageNewFunctionDialog::on_textEdit_textChanged);
    connect(network, &QNetworkAccessManager::finished, this, &ImageNewFunctionDialog::onRequestFinished);
}

ImageNewFunctionDialog::~ImageNewFunctionDialog()
{
    // The manager is a child, deleted only after `ui` has gone. A finished signal sent at that
    // point would otherwise reach a slot that works on a dialog already half destroyed.
    network->disconnect(this);
}

void ImageNewFunctionDialog::group_options()
{
    // Several options may be ticked together.
    option_group->setExclusive(false);
    for (const QString& text :
         {tr("Multi-Screen"), tr("Device Recording"), tr("Green-Screen"), tr("Teleprompter"), tr("AI Subtitles")}) {
        auto* option = new QPushButton(text, ui->widget_one);
        option->setCheckable(true);
        // Push buttons in a dialog are auto-default, and Enter could otherwise toggle an option.
        option->setAutoDefault(false);
        option->setCursor(Qt::PointingHandCursor);
        option->setFixedHeight(option_height);
        option_group->addButton(option, option_group->buttons().size());
    }
    connect(option_group, &QButtonGroup::idToggled, this, &ImageNewFunctionDialog::update_submit_enabled);
}

/// Lays the options out in as many rows as their texts need.
void ImageNewFunctionDialog::build_options()
{
    // With 300 pixels of room and options 120, 140 and 100 wide, the first leaves 172 and the
    // second 24, so the third starts a new row. An option wider than the container still gets a
    // row, since it is inserted without a further check.
    QHBoxLayout* row = nullptr;
    int room = 0;
    for (QAbstractButton* option : option_group->buttons()) {
        const int width = option->sizeHint().width();
        if (!row || width > room) {
            row = add_row(ui->verticalLayout_4);
            room = ui->widget_one->width();
        }
        row->insertWidget(row->count() - 1, option);
        room -= width + option_spacing;
    }
}

void ImageNewFunctionDialog::update_submit_enabled()
{
    const QList<QAbstractButton*> options = option_group->buttons();
    const bool has_option = std::any_of(options.begin(), options.end(), std::mem_fn(&QAbstractButton::isChecked));
    const bool has_text = !ui->textEdit->document()->isEmpty();
    // One ticked option or any text is enough; the email address is not required.
    ui->submitBtn->setEnabled(!request_pending && (has_option || has_text));
}

/// What is too much is cut from what was just typed or pasted.
void ImageNewFunctionDialog::on_textEdit_textChanged()
{
    update_submit_enabled();
    const QString text = ui->textEdit->toPlainText();
    if (text.size() <= longest_description)
        return;

    // The cut ends at the cursor, where the new text ends. Pasting 20 characters at position 200
    // into 990 gives 1010 with the cursor at 220, so 210 to 220 goes and the first ten pasted
    // stay. With fewer characters before the cursor than must go, the end of the text is cut
    // instead.
    QTextCursor cursor = ui->textEdit->textCursor();
    const int excess = text.size() - longest_description;
    const int end = cursor.position() >= excess ? cursor.position() : text.size();
    const int start = end - excess;
    // A cut must not split a surrogate pair, so it takes in the first half too and removes one
    // unit more.
    cursor.setPosition(text[start].isLowSurrogate() && start > 0 ? start - 1 : start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // Joined to the edit that caused it, so that one undo takes back both. The removal sends
    // textChanged again, and that run stops at the length check.
    cursor.joinPreviousEditBlock();
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

QByteArray ImageNewFunctionDialog::build_request() const
{
    // Each text is followed by a comma, the last one too, and is in the language of the interface:
    // "Green-Screen,Teleprompter," in English.
    QString options;
    for (const QAbstractButton* option : option_group->buttons()) {
        if (option->isChecked())
            options += option->text() + ',';
    }
    const QJsonObject request{
        {"description", ui->textEdit->toPlainText()},
        {"email", ui->lineEdit->text()},
        {"options", options},
        {"osVersion", QSysInfo::prettyProductName()},
        // The service expects "Win" from every system.
        {"product", QString("%1 %2 %3").arg(product_info::name, "Win", product_info::version())},
    };
    return json_object_to_string(request).toUtf8();
}

void ImageNewFunctionDialog::onSubmitBtnClicked()
{
    // Set before anything is sent, so that a second click cannot post the same feedback again. It
    // is not cleared, since the dialog closes after either outcome.
    request_pending = true;
    update_submit_enabled();
    const QString url = product_info::service_url("feedback_url", "/feedback/QuelmoFeedback");
    if (url.isEmpty()) {
        report_and_close(false);
        return;
    }

    const QByteArray body = build_request();
    // The body holds what the user typed, which stays out of the log.
    qDebug() << "usrFeedbackUrl =" << url;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=utf-8");
    network->post(request, body);
}

void ImageNewFunctionDialog::onRequestFinished(QNetworkReply* reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    reply->deleteLater();
    if (error != QNetworkReply::NoError)
        qDebug() << "QNetworkReply::NetworkError" << error;
    // The user may have closed the dialog while the request ran; then there is no tip to show. A
    // timeout or an HTTP error status arrives here as an error as well.
    if (isVisible())
        report_and_close(error == QNetworkReply::NoError);
}

void ImageNewFunctionDialog::report_and_close(bool delivered)
{
    if (delivered)
        AutoCloseFloatTip::success(this, tr("Thanks for your feedback."), false, thanks_ms);
    else
        AutoCloseFloatTip::error(this, tr("Network error, please check your network connection"), false, error_ms);
    // The dialog stays open as long as its tip and is accepted even after a failure, so its result
    // does not tell whether the feedback arrived.
    QTimer::singleShot(delivered ? thanks_ms : error_ms, this, &QDialog::accept);
}

void ImageNewFunctionDialog::showEvent(QShowEvent* event)
{
    // Only now has the options' container its width.
    if (ui->verticalLayout_4->count() == 0)
        build_options();
    QDialog::showEvent(event);
}

void ImageNewFunctionDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    platform::paint_shadow(painter, ui->frame->geometry(), frame_radius, shadow_color, shadow_reach, 1);
}

void ImageNewFunctionDialog::mousePressEvent(QMouseEvent* event)
{
    // Without a title bar, the window is moved by dragging its body.
    m_drag.press(this, event);
}

void ImageNewFunctionDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.follow(this, event);
}

void ImageNewFunctionDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}
