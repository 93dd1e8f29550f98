// The operation form's "Sugerir o Valor Unitário (Alt + V)" on tab 2.

#include "commercial/forms/UnCalculoPrecoVenda.h"
#include "commercial/forms/UnDialogosOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QPushButton>
#include <memory>

using namespace commercial::forms::componentes;

void TfrmNFComercio::BitBtn6Click()
{
    platform::db::DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    const platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const int situacao = campoInteiro(nf, "ID_ST_NF");
    if ((situacao == 1 || situacao == 6) && emEdicao(item))
        btnSalvarItemClick();
    if (!item.active())
        itens().StartTabela();
    // The line's product, also when the type's product list does not hold it.
    const int produto = temLinha(item) ? campoInteiro(item, "ID_PRODUTO") : 0;
    if (produto == 0)
        platform::ui::refuse(QStringLiteral("Informe o nome do Produto !"));
    const int usuario = controle_->codusuario;
    if (PermiteAcessoCustoOperacao(usuario)) {
        const shell::FormFactory fabrica = shell::formFactory(QStringLiteral("TfrmOpcoesPrecoOperacaoComercial"));
        if (!fabrica) {
            shell::forms::AvisaRotinaIndisponivel();
            return;
        }
        std::unique_ptr<QWidget> janela(fabrica(this));
        auto* opcoes = qobject_cast<TfrmOpcoesPrecoOperacaoComercial*>(janela.get());
        if (!opcoes)
            return;
        // The chosen price goes into the line through its own save (stock,
        // minimum price and conference checks).
        opcoes->gravaPreco = [this, &item](platform::Decimal unitario) {
            if (!emEdicao(item))
                item.edit();
            platform::db::poe(item, "VL_UNITARIO", platform::db::dec(unitario));
            platform::db::poe(item, "VL_TOTAL",
                              platform::db::dec(commercial::TotalPrecoEscolhido(unitario, platform::db::valor(item, "QT_PRODUTO"))));
            btnSalvarItemClick();
        };
        opcoes->pc_CarregaRegistros(produto, usuario, situacao);
        platform::ui::execDialog(*opcoes);
        return;
    }
    TfrmCalculoPrecoVenda dialogo(this);
    TfrmCalculoPrecoVenda::Linha l;
    l.idProduto = produto;
    l.idEmpresa = campoInteiro(nf, "ID_EMPRESA");
    l.idDestinatario = campoInteiro(nf, "ID_DESTINATARIO_REMETENTE");
    l.idStNf = situacao;
    l.tipoMovEstoque = campoInteiro(nf, "ID_TP_MOV_ESTOQUE");
    l.idUsuario = usuario;
    l.emissao = nf.fieldByName(QStringLiteral("DT_EMISSAO")).asDate();
    l.saidaEntrada = nf.fieldByName(QStringLiteral("DT_SAIDA_ENTRADA")).asDate();
    l.custoVenda = platform::db::valor(item, "VL_CUSTO_VENDA");
    l.unitario = platform::db::valor(item, "VL_UNITARIO");
    l.custoReal = platform::db::valor(item, "VL_CUSTO_REAL");
    l.quantidade = platform::db::valor(item, "QT_PRODUTO");
    dialogo.gravaLinha = [this, &item](platform::Decimal unitario, platform::Decimal custo, platform::Decimal total) {
        if (!emEdicao(item))
            item.edit();
        platform::db::poe(item, "VL_UNITARIO", platform::db::dec(unitario));
        platform::db::poe(item, "VL_CUSTO_VENDA", platform::db::dec(custo));
        platform::db::poe(item, "VL_TOTAL", platform::db::dec(total));
        btnSalvarItemClick();
    };
    dialogo.carrega(l);
    platform::ui::execDialog(dialogo);
}
