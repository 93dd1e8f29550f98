#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace shared::forms {

// Selects the whole text of an edit as the user enters it, by key or by
// mouse (after the press that gave the focus has placed the cursor), while
// `quando` holds (always, when empty): what the edit shows, a value the
// program proposed, is then replaced by what the user types.
class SelecionaAoEntrar : public QObject {
public:
    // Installed on `edit`, which owns it.
    SelecionaAoEntrar(QLineEdit* edit, std::function<bool()> quando = {});
    // Selects the text now too, when the edit already holds the focus (a
    // refusal sending the user back to the edit he is in).
    static void seleciona(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    std::function<bool()> quando_;
};

}  // namespace shared::forms
