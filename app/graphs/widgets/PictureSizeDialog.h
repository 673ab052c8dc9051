#pragma once
// TdlgFormat, the window "Save Attributes": the size of a graph saved to
// disk, height and width in inches (at least 2) and pixels per inch (a whole
// number, at least 10). OK is refused while a field holds an invalid entry;
// whether the size can be made is the saving's business (a side beyond
// kMaxPictureSide pixels gives "There is not enough memory to complete this
// task.").

#include "PictureSize.h"

#include <QDialog>

namespace kestro {

class TDataEdit;

class TdlgFormat : public QDialog {
    Q_OBJECT

public:
    explicit TdlgFormat(const TPictureSize& size, QWidget* parent = nullptr);

    TPictureSize Size() const;

private:
    void TryAccept();

    TDataEdit* height_;
    TDataEdit* width_;
    TDataEdit* ppi_;
};

} // namespace kestro
