#pragma once

#include <QPushButton>

namespace hx {

/// A command button whose caption wraps into lines within its width, as the designed captions
/// with their runs of blanks expect. The caption keeps its access key ("&").
class WrappedButton : public QPushButton {
    Q_OBJECT

  public:
    explicit WrappedButton(const QString& caption, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hx
