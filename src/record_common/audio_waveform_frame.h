#pragma once

#include <QWidget>

/// A strip of 56 columns of four squares, of which the first ones are lit: the options dialog's level display.
class audio_waveform_frame : public QWidget
{
    Q_OBJECT

public:
    explicit audio_waveform_frame(QWidget* parent = nullptr);

    /// Any number; zero or less lights nothing.
    void set_level(int count);
    int level() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_rows = 4;
    const int m_columns = 56;
    const int m_gap = 1;
    const int m_cell_width = 4;
    const int m_cell_height = 4;
    int m_lit = 0;
};
