#pragma once
// The program's message presenter: each message opens a Qt message box over
// the active window, titled with the program's display name. The program
// makes it current at start (MessagePresenterScope); tests use a
// MessageRecorder instead.

#include "MessageLayer.h"

namespace kestro {

class TMessageBoxes final : public MessagePresenter {
public:
    MessageAnswer Present(MessageKind kind, const QString& text) override;
};

} // namespace kestro
