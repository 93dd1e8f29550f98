#include "finance/forms/FinanceForms.h"

#include "finance/UnCreditoPessoa.h"
#include "finance/forms/UnAlterarInstrucoesPagtoPessoa.h"
#include "finance/forms/UnAtualizaComissao.h"
#include "finance/forms/UnBaixarContasPendentes.h"
#include "finance/forms/UnCadastroCheque.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "finance/forms/UnCadastroMotivoFinanceiro.h"
#include "finance/forms/UnCadastroPlanosPagamento.h"
#include "finance/forms/UnCadastrosCentroCusto.h"
#include "finance/forms/UnCadastrosFinanceirosPequenos.h"
#include "finance/forms/UnCadastrosComissao.h"
#include "finance/forms/UnDetalhesComissaoVendedores.h"
#include "finance/forms/UnGerarLancamentoComissao.h"
#include "finance/forms/UnGerarPlanilhaFluxoCaixa.h"
#include "finance/forms/UnGerarPlanilhaMovimento.h"
#include "finance/forms/UnJanelasCredito.h"
#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnPagamentoComissao.h"
#include "finance/forms/UnPrevisaoFluxoCaixa.h"
#include "finance/forms/UnRecalcularRateioCentroCustoProduto.h"
#include "finance/forms/UnPrevisaoVendaRecebto.h"
#include "finance/forms/UnSaldoContasCorrentes.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "finance/forms/UnSituacaoCreditoTelas.h"
#include "finance/forms/UnTabelaEscalonamentoComissao.h"
#include "finance/forms/UnConsultaComissaoEscalonada.h"
#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "finance/forms/UnViagens.h"
#include "finance/forms/UnNumeroEvento.h"
#include "finance/forms/UnCadastroFormasPagamento.h"
#include "platform/ui/Messages.h"

#include <QLabel>
#include <QPointer>

namespace finance::forms {

namespace {

// Shows a window that frees itself when closed; whatever way the modal run
// ended, nothing of it outlives the call.
template <class Janela>
void mostraModal(Janela* janela)
{
    QPointer<Janela> guarda = janela;
    platform::ui::execDialog(*janela);
    delete guarda.data();
}

class JanelasCreditoForms : public finance::JanelasCredito {
public:
    void mostraRestricao(const finance::AvisoRestricaoCredito& aviso) override
    {
        auto* janela = new TfrmRestricoesCreditoCliente();
        janela->Label1->setText(aviso.titulo);
        if (aviso.amarelo) {
            QPalette paleta = janela->Label1->palette();
            paleta.setColor(QPalette::WindowText, Qt::yellow);
            janela->Label1->setPalette(paleta);
        }
        // The icon shown takes the left place.
        janela->Image1->setVisible(!aviso.iconeAlerta);
        janela->Image2->setVisible(aviso.iconeAlerta);
        janela->IBQ_LimiteCredito.close();
        janela->IBQ_LimiteCredito.setParam(QStringLiteral("id_pessoa"), aviso.idPessoa);
        janela->IBQ_LimiteCredito.open();
        janela->MostraDados();
        mostraModal(janela);
    }

    void mostraLimiteVencido(int idPessoa, platform::Decimal creditoUtilizado,
                             platform::Decimal creditoAUtilizar) override
    {
        auto* janela = new TfrmLimiteCreditoVencidoPessoa();
        janela->pc_SetValorCreditoUtilizado(creditoUtilizado);
        janela->pc_SetValorCreditoAUtilizar(creditoAUtilizar);
        janela->pc_PreencheDadosTela(idPessoa);
        mostraModal(janela);
    }

    void mostraLimiteUtilizado(int idPessoa) override
    {
        auto* janela = new TfrmLimiteCreditoUtilizadoPessoa();
        janela->pc_PreencheDadosTela(idPessoa);
        mostraModal(janela);
    }
};

}  // namespace

void installFinanceForms()
{
    static JanelasCreditoForms janelas;
    finance::setJanelasCredito(&janelas);
    installMovimentoFinanceiro();
    installSelecionarFormaPagto();
    installCadastroMotivoFinanceiro();
    installCadastroContasCorrentes();
    installMovimentoContas();
    installSituacaoCredito();
    installCadastroPlanosPagamento();
    installCadastroCheque();
    installCadastrosCentroCusto();
    installDetalhesComissao();
    installGerarLancamentoComissao();
    installCadastrosComissao();
    installPagamentoComissao();
    installAtualizaComissao();
    installBaixarContasPendentes();
    installTransferenciaEntreContaCorrente();
    installPrevisaoFluxoCaixa();
    installPrevisaoVendaRecebto();
    installSaldoContasCorrentes();
    installTabelaEscalonamentoComissao();
    installConsultaComissaoEscalonada();
    installGerarPlanilhaFluxoCaixa();
    installRecalcularRateioCentroCustoProduto();
    installInstrucoesPagtoPessoa();
    installGerarPlanilhaMovimento();
    installCadastrosFinanceirosPequenos();
    installViagens();
    installNumeroEvento();
    installCadastroFormasPagamento();
}

}  // namespace finance::forms
