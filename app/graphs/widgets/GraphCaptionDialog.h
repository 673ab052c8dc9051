#pragma once
// TfrmGraphCaption, the window "Graph Caption": the graph's title and
// whether it stands above or below the plot. The graph window takes both
// over when the dialog ends with OK (Cancel changes nothing) and lays the
// graph out again.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace kestro {

class TfrmGraphCaption : public QDialog {
    Q_OBJECT

public:
    TfrmGraphCaption(const QString& caption, bool onTop, QWidget* parent = nullptr);

    QString Caption() const;
    bool OnTop() const;

private:
    QLineEdit* edit_;
    QRadioButton* top_;
    QRadioButton* bottom_;
};

} // namespace kestro
