// Tab 9 of the operation form: a document marked or unmarked as returned,
// and its origin document shown.
#include "commercial/UnDevolucaoOrigem.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using platform::db::DataSet;
using namespace commercial::forms::componentes;

namespace {

void mostraDeNovo(DataSet& nf)
{
    if (nf.state() == platform::db::DataSetState::Browse && !nf.isEmpty())
        nf.refreshRecord();
}

}  // namespace

void TfrmNFComercio::btnAlterarDevolucaoClick()
{
    const int id = operacaoMostrada();
    if (id == 0 || !PcMsgCiente(QStringLiteral("devolucao")))
        return;
    DataSet& nf = cabecalho();
    if (emEdicao(nf))
        gravaCabecalho();
    commercial::MarcaDevolucao(id, true, controle_->codusuario);
    mostraDeNovo(nf);
    binder_->refresh();
    bCancelarDocumento = true;
    CancelarDocumento(commercial::kObservacaoDevolucao, true);
    mostraMarcasControle();
    mostraAcoesControle();
}

void TfrmNFComercio::btnCancelarDevolucaoClick()
{
    const int id = operacaoMostrada();
    if (id == 0 || !PcMsgCiente(QStringLiteral("devolucao")))
        return;
    DataSet& nf = cabecalho();
    if (emEdicao(nf))
        gravaCabecalho();
    commercial::MarcaDevolucao(id, false, controle_->codusuario);
    mostraDeNovo(nf);
    binder_->refresh();
    mostraMarcasControle();
    mostraAcoesControle();
}

void TfrmNFComercio::btnConsultarDocOrigemClick()
{
    const int origem = campoInteiro(cabecalho(), "ID_DOC_ORIGEM");
    if (origem < 1)
        platform::ui::refuse(QStringLiteral("Não foi encontrado o documento de origem deste documento."));
    ExecutaFiltroSQL(commercial::FiltroCabecalho{}.e(commercial::ColunaFiltro::IdNfComercio, origem));
    cabecalho().first();
    controle_->iIdNfComercio = operacaoMostrada();
    TelaNFComercio::iIdNfComercio = controle_->iIdNfComercio;
    pc->setCurrentIndex(0);
    mostraBarra(true);
    binder_->refresh();
    CaptionForm();
}

void TfrmNFComercio::MostraDocumentoOrigemImpresso(int idImpresso)
{
    btnConsultarDocOrigemClick();
    const int origem = operacaoMostrada();
    if (origem == 0 || origem == idImpresso)
        return;
    commercial::VinculaCopiaOrigem(origem, idImpresso);
    mostraDeNovo(cabecalho());
    binder_->refresh();
}

void TfrmNFComercio::ligaDevolucao()
{
    shell::forms::aoClicar(this, btnAlterarDevolucao, [this] { btnAlterarDevolucaoClick(); });
    shell::forms::aoClicar(this, btnCancelarDevolucao, [this] { btnCancelarDevolucaoClick(); });
    btnConsultarDocOrigem = botao("btnConsultarDocOrigem", QStringLiteral("Mostrar Doc. Origem"));
    shell::forms::aoClicar(this, btnConsultarDocOrigem, [this] { btnConsultarDocOrigemClick(); });
    // Found under the tabs: they join the form only when its layout is set.
    if (auto* grupo = pc->findChild<QGroupBox*>(QStringLiteral("grpCopiaDocumento")))
        if (auto* linha = qobject_cast<QBoxLayout*>(grupo->layout()))
            linha->insertWidget(qMax(0, linha->count() - 1), btnConsultarDocOrigem);
    // The print shows the origin of a printed copy on the form that printed it.
    commercial::ganchosImpressao().mostraDocumentoOrigem = [form = QPointer<TfrmNFComercio>(this)](int id) {
        if (form)
            form->MostraDocumentoOrigemImpresso(id);
    };
}
