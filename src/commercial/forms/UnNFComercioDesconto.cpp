// The discount-detail dialog of the operation form: "Detalhes do Desconto"
// on tab "1.Dados Gerais" and "Desconto" on tab "5.Pagamentos" (Alt+V there).
// The dialog belongs to the commercial-operation tools; it is opened by its
// class name and tells through its property "itDistribuirProduto" whether it
// spread the discount over the lines, and the document is calculated again
// then.

#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnConsultarDesconto.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDialog>
#include <memory>

using namespace commercial::forms::componentes;

void TfrmNFComercio::btnConsultaDescontoClick()
{
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    if (emEdicao(nf)) {
        salvaBarra();
        if (emEdicao(nf))
            return;  // the save was refused
    }
    const int id = campoInteiro(nf, "ID_NF_COMERCIO");
    if (id == 0)
        return;
    const QString classe = QStringLiteral("TfrmConsultarDesconto");
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        menu && menu->VerificaFormAtivo(classe, QStringLiteral("frmConsultarDesconto")))
        return;
    const shell::FormFactory fabrica = shell::formFactory(classe);
    if (!fabrica) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    itDistribuirProduto = false;
    std::unique_ptr<QWidget> tela(fabrica(this));
    auto* desconto = qobject_cast<TfrmConsultarDesconto*>(tela.get());
    if (!desconto)
        return;
    desconto->idNfComercio = id;
    platform::ui::execDialog(*desconto);
    itDistribuirProduto = desconto->itDistribuirProduto;
    tela.reset();
    if (itDistribuirProduto)
        btnCalcularClick();
}
