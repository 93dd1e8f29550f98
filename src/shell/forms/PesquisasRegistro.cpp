#include "shell/forms/PesquisasRegistro.h"

#include "platform/ui/Messages.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/UnPesquisaCentroCusto.h"
#include "shell/forms/UnPesquisaServicoGeral.h"
#include "shell/forms/UnPesquisarMotivoMovimentoFinanceiro.h"
#include "shell/forms/unPesquisaNaturezaOperacao.h"

#include <QApplication>
#include <QFileDialog>
#include <memory>

namespace {

// Create, clear the result field, show modally, read the field, free.
template <class Dialog>
shared::SearchLauncher launcher(int Dialog::*resultado)
{
    return [resultado] {
        auto dialog = std::make_unique<Dialog>(QApplication::activeWindow());
        (*dialog).*resultado = 0;
        platform::ui::execDialog(*dialog);
        return (*dialog).*resultado;
    };
}

}  // namespace

namespace shell::forms {

void installSearchDialogs()
{
    shared::setSearchLauncher(Busca::MotivoFinanceiro,
                              launcher(&TfrmPesquisarMotivoMovimentoFinanceiro::iidMotivoMovimento));
    shared::setSearchLauncher(Busca::CentroCusto, launcher(&TfrmPesquisaCentroCusto::iidCentroCusto));
    shared::setSearchLauncher(Busca::NaturezaOperacao, launcher(&TfrmPesquisaNaturezaOperacao::it_iidNatOperacao));
    shared::setSearchLauncher(Busca::Servico, launcher(&TfrmPesquisaServicoGeral::it_iidServico));
    shared::setFolderChooser([](const QString& titulo, const QString& pastaInicial) -> std::optional<QString> {
        const QString pasta = QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pastaInicial);
        if (pasta.isEmpty())
            return std::nullopt;
        return pasta;
    });
}

}  // namespace shell::forms
