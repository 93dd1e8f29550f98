/*
 * Chooses list items by key and opens or builds screens by their registered class name. The
 * header's templates call the detail functions here and cast the widget they return to the type
 * the opener expects.
 */
#include "shell/forms/Aberturas.h"

#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <stdexcept>

namespace shell::forms {

int posicaoDaChave(const QComboBox* lista, int chave)
{
    // Compared as text, so item data stored as a number or as a string both match.
    const QString texto = QString::number(chave);
    for (int i = 0; lista && i < lista->count(); ++i)
        if (lista->itemData(i).toString() == texto)
            return i;
    return -1;
}

void escolheNaLista(QComboBox* lista, int chave)
{
    if (!lista || chave <= 0)
        return;
    const int i = posicaoDaChave(lista, chave);
    if (i < 0)
        return;
    lista->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice; without
    // this line handlers of that signal would not run.
    emit lista->activated(i);
}

}  // namespace shell::forms

namespace shell::forms::detail {

QWidget* abreTelaRegistrada(const QString& classe, const char* modo)
{
    TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu)
        return nullptr;
    // Tested before the control panel is hidden, so an unregistered class leaves the main window
    // as it was.
    if (!shell::formFactory(classe)) {
        AvisaRotinaIndisponivel();
        return nullptr;
    }
    menu->setControlPanelVisible(false);
    return menu->AbreTelaRegistrada(classe, modo);
}

QWidget* criaTelaRegistrada(const QString& classe, QWidget* pai)
{
    const shell::FormFactory fabrica = shell::formFactory(classe);
    if (!fabrica) {
        AvisaRotinaIndisponivel();
        return nullptr;
    }
    return fabrica(pai);
}

void telaDeOutroTipo(const QString& classe, const char* tipo)
{
    throw std::logic_error("A tela registrada como " + classe.toStdString() + " não é " + tipo);
}

}  // namespace shell::forms::detail
