#include "finance/forms/UnSituacaoCreditoTelas.h"
#include "shared/UnDatas.h"

#include "finance/UnSituacaoCredito.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace platform::report;

namespace {

platform::db::Transaction& credTransacao() { return shared::mainConnection().IBTransaction; }

QString credNomeUsuario(int id)
{
    for (const auto& [codigo, nome] : finance::UsuariosSistema(credTransacao()))
        if (codigo == id)
            return nome;
    return QString();
}

// Opens the changes of a period in the preview, as the run and the
// parameter dialog both show them.
void credMostraRelatorio(const QDate& inicial, const QDate& final, int usuario, const QString& nomeUsuario)
{
    auto* rel = new TfrmRelatorioSituacaoCredito;
    rel->lblPeriodoInicial->text = inicial.toString(QStringLiteral("dd/MM/yyyy"));
    rel->lblPeriodoFinal->text = final.toString(QStringLiteral("dd/MM/yyyy"));
    rel->lblUsuario->text = nomeUsuario;
    rel->itCodUsuario = usuario;
    rel->PcMontaSql(usuario, final, inicial);
    rel->Preview();
}

}  // namespace

// --- report ------------------------------------------------------------------------------------

TfrmRelatorioSituacaoCredito::TfrmRelatorioSituacaoCredito(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioSituacaoCredito"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titulo = QStringLiteral("Relatório de Alterações na Situação de Crédito dos Clientes");
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    const int largura = qr.page.printableWidth();
    linhas_ = std::make_unique<MemoryRowSource>(
        QStringList{QStringLiteral("CD_PESSOA"), QStringLiteral("NM_PESQUISA"), QStringLiteral("NO_CNPJ_CPF"),
                    QStringLiteral("DS_LOG_OBSERVACAO"), QStringLiteral("DH_LOG_EVENTO")});
    qr.source = linhas_.get();

    Band& cab = qr.addBand(BandKind::ColumnHeader, 170);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 10, 200, 45, QStringLiteral("Período de:")).bold();
    lblPeriodoInicial = &cab.addText(210, 10, 230, 45, QString()).withName(QStringLiteral("lblPeriodoInicial"));
    cab.addText(450, 10, 40, 45, QStringLiteral("a")).bold();
    lblPeriodoFinal = &cab.addText(500, 10, 230, 45, QString()).withName(QStringLiteral("lblPeriodoFinal"));
    cab.addText(800, 10, 160, 45, QStringLiteral("Usuário:")).bold();
    lblUsuario = &cab.addText(970, 10, largura - 970, 45, QString()).withName(QStringLiteral("lblUsuario"));
    cab.addText(0, 80, 230, 45, QStringLiteral("Código")).bold();
    cab.addText(240, 80, 900, 45, QStringLiteral("Nome")).bold();
    cab.addText(1150, 80, largura - 1150, 45, QStringLiteral("CNPJ / CPF")).bold();
    cab.addText(240, 125, 900, 40, QStringLiteral("Motivo da Alteração")).bold();
    cab.addLine(0, 166, largura, 0);

    Band& d = *DetailBand1;
    d.height = 50;
    d.addField(0, 5, 230, 45, QStringLiteral("CD_PESSOA"));
    d.addField(240, 5, 900, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1150, 5, largura - 1150, 45, QStringLiteral("NO_CNPJ_CPF"));
    Band& motivo = qr.addChild(d, 50);
    motivo.name = QStringLiteral("ChildBand1");
    motivo.addField(240, 0, largura - 600, 45, QStringLiteral("DS_LOG_OBSERVACAO"));
    motivo.addField(largura - 340, 0, 340, 45, QStringLiteral("DH_LOG_EVENTO")).withMask(QStringLiteral("dd/mm/yyyy hh:nn"));
}

TfrmRelatorioSituacaoCredito::~TfrmRelatorioSituacaoCredito() = default;

void TfrmRelatorioSituacaoCredito::PcMontaSql(int usuario, const QDate& final, const QDate& inicial)
{
    linhas_->clear();
    for (const finance::AlteracaoCredito& a : finance::AlteracoesCredito(credTransacao(), inicial, final, usuario))
        linhas_->append({a.codigo, a.nome, a.cnpjCpf, a.motivo, a.quando});
}

// --- the run -----------------------------------------------------------------------------------

TfrmAtualizarSitCredito::TfrmAtualizarSitCredito(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmAtualizarSitCredito"));
    setWindowTitle(QStringLiteral("Atualizar Situação de Crédito dos Clientes"));
    auto* layout = new QVBoxLayout(areaParametros());
    layout->addWidget(new QLabel(QStringLiteral("Este processamento irá atualizar a situação de crédito de todos os clientes."),
                                 areaParametros()));
    layout->addWidget(new QLabel(QStringLiteral("No final do processamento será mostrado um relatório das alterações feitas no dia."),
                                 areaParametros()));
    lblBloqueio = new QLabel(areaParametros());
    lblBloqueio->setObjectName(QStringLiteral("lblBloqueio"));
    lblDesbloqueio = new QLabel(areaParametros());
    lblDesbloqueio->setObjectName(QStringLiteral("lblDesbloqueio"));
    layout->addSpacing(8);
    layout->addWidget(lblBloqueio);
    layout->addWidget(lblDesbloqueio);
    layout->addStretch();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 200);
}

void TfrmAtualizarSitCredito::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    const QString dias = QString::number(finance::DiasAtrasoBloqueioCredito(credTransacao()));
    lblBloqueio->setText(QStringLiteral("Serão bloqueados os clientes com contas atrasadas a mais de %1 dias corridos.").arg(dias));
    lblDesbloqueio->setText(
        QStringLiteral("Serão desbloqueados os clientes sem nenhuma contas atrasadas a mais de %1 dias corridos.").arg(dias));
}

void TfrmAtualizarSitCredito::btnConfirmarClick()
{
    const QDateTime quando = agora.isValid() ? agora : shared::agoraEmpresa();
    const int usuario = shared::logUser();
    finance::AtualizaSituacaoCredito(credTransacao(), usuario, quando);
    credMostraRelatorio(quando.date(), quando.date(), usuario, credNomeUsuario(usuario));
}

// --- the report's parameters -------------------------------------------------------------------

TfrmParRelatorioSitCredito::TfrmParRelatorioSitCredito(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelatorioSitCredito"));
    setWindowTitle(QStringLiteral("Relatório de Alterações na Situação de Crédito dos Clientes"));
    auto* grade = new QGridLayout(areaParametros());
    const auto data = [this](const char* nome) {
        auto* d = new QDateEdit(areaParametros());
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumWidth(120);
        return d;
    };
    deInicial = data("deInicial");
    deFinal = data("deFinal");
    dblUsuario = new QComboBox(areaParametros());
    dblUsuario->setObjectName(QStringLiteral("dblUsuario"));
    dblUsuario->setMinimumWidth(260);
    auto* lbPeriodo = new QLabel(QStringLiteral("&Período de"), areaParametros());
    lbPeriodo->setBuddy(deInicial);
    auto* lbUsuario = new QLabel(QStringLiteral("&Usuário:"), areaParametros());
    lbUsuario->setBuddy(dblUsuario);
    grade->addWidget(lbPeriodo, 0, 0);
    grade->addWidget(deInicial, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("a"), areaParametros()), 0, 2);
    grade->addWidget(deFinal, 0, 3);
    grade->addWidget(lbUsuario, 1, 0);
    grade->addWidget(dblUsuario, 1, 1, 1, 3);
    grade->setColumnStretch(4, 1);
    grade->setRowStretch(2, 1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 180);
}

void TfrmParRelatorioSitCredito::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    deInicial->setDate(shared::hoje());
    deFinal->setDate(shared::hoje());
    dblUsuario->clear();
    dblUsuario->addItem(QStringLiteral("<Todos>"), 0);
    for (const auto& [id, nome] : finance::UsuariosSistema(credTransacao()))
        dblUsuario->addItem(nome, id);
    const int atual = dblUsuario->findData(shared::logUser());
    dblUsuario->setCurrentIndex(atual > 0 ? atual : 0);
}

void TfrmParRelatorioSitCredito::btnConfirmarClick()
{
    credMostraRelatorio(deInicial->date(), deFinal->date(), dblUsuario->currentData().toInt(), dblUsuario->currentText());
}

namespace finance::forms {

void installSituacaoCredito()
{
    shell::registerForm(QStringLiteral("TfrmAtualizarSitCredito"), [](QWidget* parent) -> QWidget* { return new TfrmAtualizarSitCredito(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelatorioSitCredito"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelatorioSitCredito(parent); });
}

}  // namespace finance::forms
