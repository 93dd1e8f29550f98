#include "commercial/forms/UnDialogosSatelites.h"

#include "commercial/forms/UnDetalhesArmazenagem.h"
#include "shell/forms/FormRegistry.h"

namespace commercial::forms {

namespace {
template <typename T>
void registra(const char* classe)
{
    shell::registerForm(QString::fromLatin1(classe), [](QWidget* parent) -> QWidget* { return new T(parent); });
}
}  // namespace

void installDialogosSatelites()
{
    registra<TfrmDetalhesArmazenagem>("TfrmDetalhesArmazenagem");
}

}  // namespace commercial::forms
