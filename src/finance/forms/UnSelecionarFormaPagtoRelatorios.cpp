// "3E. Relatórios" of "Gestão Financeira" (the grouped receipt, the
// documents bordereau, the documents workbook), the instruction remittance
// of "3D. Cobrança Bancária", and the result page's attached documents and
// buttons. What they decide is finance's (UnGestaoFinanceiraRelatorios);
// the layouts are the reports area's and the file writer banking's, both
// installed at start-up.

#include "finance/forms/UnSelecionarFormaPagto.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "finance/UnGestaoFinanceiraRelatorios.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace finance::forms::campos;
using platform::Decimal;

namespace {

platform::db::Transaction& rlTransacao() { return shared::mainConnection().IBT_Gen; }

// The result's filter goes however the action ends.
struct FiltroEscopo {
    platform::db::MemoryTable& mt;
    ~FiltroEscopo() { mt.clearFilter(); }
};

QLabel* rlRotulo(const QString& texto, QWidget* buddy)
{
    auto* r = new QLabel(texto);
    r->setBuddy(buddy);
    return r;
}

}  // namespace

QWidget* TfrmSelecionarFormaPagto::montaRelatorios()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    mskNomeRelatorioReciboAgrupado = gfEdit("mskNomeRelatorioReciboAgrupado", 60);
    mskNomeRelatorioReciboAgrupado->setText(QStringLiteral("RECIBO"));
    mskNomeRelatorioBorderoDocumentos = gfEdit("mskNomeRelatorioBorderoDocumentos", 60);
    mskNomeRelatorioBorderoDocumentos->setText(QStringLiteral("Borderô de Documentos"));
    mskNomePlanilha = gfEdit("mskNomePlanilha", 60);
    mskNomePlanilha->setText(QStringLiteral("Documentos Financeiros"));
    BitBtn1 = gfBotao("BitBtn1", QStringLiteral("Recibo Agrupado"));
    btnGerarBorderoDoc = gfBotao("btnGerarBorderoDoc", QStringLiteral("Borderô de Documentos"));
    BitBtn6 = gfBotao("BitBtn6", QStringLiteral("Planilha de Documentos"));
    const struct {
        QPushButton* botao;
        QLineEdit* nome;
        const char* rotulo;
    } linhas[] = {
        {BitBtn1, mskNomeRelatorioReciboAgrupado, "Título do Documento:"},
        {btnGerarBorderoDoc, mskNomeRelatorioBorderoDocumentos, "Título do Documento:"},
        {BitBtn6, mskNomePlanilha, "Nome da Planilha:"},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        // Room for a title of some forty characters.
        l.nome->setMinimumWidth(l.nome->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('n'))));
        g->addWidget(l.botao, linha, 0);
        g->addWidget(rlRotulo(QString::fromUtf8(l.rotulo), l.nome), linha, 1);
        g->addWidget(l.nome, linha, 2);
        ++linha;
    }
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha, 1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(btnGerarBorderoDoc, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarBorderoDocClick(); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn6Click(); }); });
    return w;
}

QWidget* TfrmSelecionarFormaPagto::montaRemessaInstrucoes()
{
    auto* caixa = new QGroupBox(QStringLiteral("Remessa de Instruções de Cobrança"));
    auto* g = new QGridLayout(caixa);
    auto* texto = new QLabel(QStringLiteral("Este processamento irá gerar um arquivo de remessa para ser enviado ao banco, contendo as "
                                            "ações solicitadas."));
    texto->setWordWrap(true);
    cbAcaoSolicitadaBancoCobranca = gfCombo("cbAcaoSolicitadaBancoCobranca", 34);
    cbAcaoSolicitadaBancoCobranca->addItems(finance::AcoesRemessaInstrucoes());
    cbAcaoSolicitadaBancoCobranca->setPlaceholderText(QStringLiteral("<Selecionar>"));
    cbAcaoSolicitadaBancoCobranca->setCurrentIndex(-1);
    btnGerarArquivoRemessa = gfBotao("btnGerarArquivoRemessa", QStringLiteral("Gerar Arquivo de Remessa"));
    g->addWidget(texto, 0, 0, 1, 4);
    g->addWidget(rlRotulo(QStringLiteral("Ação solicitada ao Banco"), cbAcaoSolicitadaBancoCobranca), 1, 0);
    g->addWidget(cbAcaoSolicitadaBancoCobranca, 1, 1);
    g->addWidget(btnGerarArquivoRemessa, 1, 2);
    g->setColumnStretch(3, 1);
    connect(btnGerarArquivoRemessa, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnGerarArquivoRemessaClick(); }); });
    return caixa;
}

// --- 3E. Relatórios -------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::BitBtn1Click()
{
    finance::FiltraRegistrosOpcaoAplicada(mt, escopo(), QString::fromUtf8(finance::kMensagemEscopoVazio));
    FiltroEscopo filtro{mt};
    if (const auto recusa = finance::VerificaReciboAgrupado(mt)) {
        platform::ui::messageBox(*recusa, platform::ui::Icon::Warning);
        return;
    }
    const auto& impressao = finance::ImpressaoReciboAgrupadoInstalada();
    if (!impressao) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    impressao(finance::MontaReciboAgrupado(rlTransacao(), mt, mskNomeRelatorioReciboAgrupado->text(), shared::hoje()));
}

void TfrmSelecionarFormaPagto::btnGerarBorderoDocClick()
{
    finance::FiltraRegistrosOpcaoAplicada(mt, escopo(), QString::fromUtf8(finance::kMensagemEscopoVazio));
    FiltroEscopo filtro{mt};
    const auto& impressao = finance::ImpressaoBorderoDocumentosInstalada();
    if (!impressao) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    impressao(finance::MontaBorderoDocumentos(mt, mskNomeRelatorioBorderoDocumentos->text()));
}

void TfrmSelecionarFormaPagto::BitBtn6Click()
{
    finance::FiltraRegistrosOpcaoAplicada(mt, escopo(), QString::fromUtf8(finance::kMensagemEscopoVazio));
    FiltroEscopo filtro{mt};
    const QString nome = mskNomePlanilha->text().trimmed();
    if (nome.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe o nome da planilha a ser gerada."), platform::ui::Icon::Error);
        mskNomePlanilha->setFocus();
        return;
    }
    if (DetectaAplicativoPlanilha() == 0)
        return;
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                     + QStringLiteral("\rFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        finance::ExportaPlanilhaDocumentos(caminho, mt, finance::ResumoPlanilhaDocumentos(totais));
    } catch (const platform::workbook::WorkbookError& e) {
        QApplication::restoreOverrideCursor();
        platform::ui::messageBox(QStringLiteral("O sistema não conseguiu criar o Arquivo ") + QDir::toNativeSeparators(caminho)
                                     + QStringLiteral("\r") + QString::fromUtf8(e.what()),
                                 platform::ui::Icon::Warning);
        return;
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    shared::entregaPlanilha(caminho);
}

// --- 3D. the instruction remittance ----------------------------------------------------------------

void TfrmSelecionarFormaPagto::btnGerarArquivoRemessaClick()
{
    if (cbAcaoSolicitadaBancoCobranca->currentIndex() < 0) {
        platform::ui::messageBox(QStringLiteral("Selecione uma das ações para solicitar ao Banco"), platform::ui::Icon::Error);
        return;
    }
    const finance::EscopoAcao es = escopo();
    const QList<int> ids = finance::MontaListaIDFinanceiro(mt, es);
    if (ids.isEmpty()) {
        platform::ui::messageBox(QString::fromUtf8(finance::kMensagemEscopoVazio), platform::ui::Icon::Warning);
        return;
    }
    auto [qtde, total] = qtdeValorEscopo();
    if (es == finance::EscopoAcao::RegistroAtual && !mt.eof())
        total = mt.value(QStringLiteral("valor")).value<Decimal>();
    if (platform::ui::messageBox(finance::PerguntaRemessaInstrucoes(qtde, total), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        if (const auto r = finance::ValidaRemessaInstrucoes(tr, ids)) {
            platform::ui::messageBox(r->mensagem, r->erro ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
            return;
        }
    }
    const auto& gerador = finance::RemessaInstrucoesInstalada();
    if (!gerador) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    finance::ResultadoRemessaInstrucoes r;
    try {
        r = gerador(cbAcaoSolicitadaBancoCobranca->currentText(), ids, shared::hoje());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    platform::ui::messageBox(QStringLiteral("Arquivo de remessa gerado com sucesso.\rArquivo gerado: ") + QDir::toNativeSeparators(r.arquivo)
                                 + QStringLiteral(" \rFaça o envio deste aquivo para o banco correspondente. Veja a seguir um relatório do "
                                                  "conteúdo deste arquivo."),
                             platform::ui::Icon::Warning);
    shared::openDesktopUrl(QUrl::fromLocalFile(r.log));
    // The titles now carry the remittance's number and date: shown again,
    // as after every other action.
    btnPesquisarClick();
}

// --- the result page ------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::AbreDocumentoFinanceiro(const QString& modo, int tipo)
{
    if (modo != QLatin1String("O"))
        return;
    const int id = idFinanceiroAtual();
    if (id == 0)
        return;
    const QString caminho = finance::CaminhoDocumentoFinanceiro(rlTransacao(), id, tipo);
    if (caminho.isEmpty())
        return;
    AbreDocumentoArquivo(caminho);
}

void TfrmSelecionarFormaPagto::HabilitaBotoesResultado()
{
    const bool linhas = mt.totalCount() > 0;
    for (QPushButton* b : {btnConsultarMovimentoFinanceiro, BitBtn4, BitBtn5, BitBtn25})
        b->setEnabled(linhas);
}
