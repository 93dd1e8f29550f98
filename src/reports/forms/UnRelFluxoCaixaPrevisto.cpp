#include "reports/forms/UnRelFluxoCaixaPrevisto.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnAguarde.h"
#include "shell/forms/unPesquisaPessoa.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace reports::forms::fluxo {

using namespace platform::report;
using platform::Decimal;

platform::db::Transaction& transacaoFluxo() { return shared::mainConnection().IBTransaction; }

const QString kSemDadosFluxo = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kValorFluxo = QStringLiteral("###,###,##0.00");
const Qt::Alignment kDireitaFluxo = Qt::AlignRight | Qt::AlignVCenter;

// The forecast layout over the documents walked forward once.
class TfrmRelatorioFluxoCaixaPrevisto : public TfrmRelatorioPadrao {
public:
    TfrmRelatorioFluxoCaixaPrevisto(const QString& titulo, const reports::SelecaoFinanceira& s)
    {
        setObjectName(QStringLiteral("frmRelatorioFluxoCaixaPrevisto"));
        qr.title = titulo;
        QRLabel1->text = titulo;
        linhas_ = platform::db::stream(transacaoFluxo(), reports::SqlFluxoCaixaPrevisto(s), s.parametros);
        fonte_ = std::make_unique<QueryRowSource>(linhas_.query());
        qr.source = fonte_.get();
        largura = qr.page.printableWidth();
    }
    bool vazio() const { return linhas_.eof(); }
    RowSource& fonte() { return *fonte_; }

    Band& linha(std::function<bool(const RowSource&)> quando, int altura = 45)
    {
        Band& b = qr.addChild(*DetailBand1, altura);
        b.beforePrint = [this, quando](Band&) { return quando(*fonte_); };
        return b;
    }

    int largura = 0;
    // The running balance, from the opening balance at each layout.
    Decimal saldoacumulado;

private:
    platform::db::Rows linhas_;
    std::unique_ptr<QueryRowSource> fonte_;
};

bool pagamentoFluxo(const RowSource& r)
{
    const int tipo = r.value(QStringLiteral("ID_TP_MOV_FINANC")).toInt();
    return tipo == 1 || tipo == 3;
}

}  // namespace reports::forms::fluxo

using namespace reports::forms::fluxo;

TfrmParRelFluxoCaixaPrevisto::TfrmParRelFluxoCaixaPrevisto(QWidget* parent) : TfrmParRelFinanceiro(QStringLiteral("Fluxo de Caixa"), parent)
{
    setObjectName(QStringLiteral("frmParRelFluxoCaixaPrevisto"));
    setWindowTitle(QStringLiteral("Relatório de Fluxo de Caixa"));
    BitBtn2->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    QWidget* a = areaParametros();
    const auto rotulo = [a](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, a);
        l->setBuddy(buddy);
        return l;
    };
    const auto caixa = [a](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, a);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto* g = new QGridLayout(a);
    g->addWidget(rotulo(QStringLiteral("&Vencimento de "), dtInicial), 0, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), a));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 0, 1);
    int l = 1;
    const auto campo = [&](const QString& texto, QWidget* w) {
        g->addWidget(rotulo(texto, w), l, 0);
        g->addWidget(w, l++, 1);
    };
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    campo(QStringLiteral("&Motivo do Movimento"), lkMotivo);
    campo(QStringLiteral("C&entro de Custo"), lkCentro);
    campo(QStringLiteral("&Credor/Devedor"), lkCredor);
    campo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca);
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    CheckBox1 = caixa("CheckBox1", QStringLiteral("Imprimir &Totais Diários"));
    ckbMostrarRecebto = caixa("ckbMostrarRecebto", QStringLiteral("Imprimir &Pagtos e Recebtos a Confirmar"));
    chkHistorico = caixa("chkHistorico", QStringLiteral("Imprimir &Histórico"));
    chkMotivo = caixa("chkMotivo", QStringLiteral("Imprimir Motivo &do Movimento"));
    chkInformacoes = caixa("chkInformacoes", QStringLiteral("Imprimir &as Informações Complementares"));
    for (QCheckBox* c : {CheckBox1, ckbMostrarRecebto, chkHistorico, chkMotivo, chkInformacoes})
        g->addWidget(c, l++, 1);

    auto* direita = new QVBoxLayout;
    auto* lbGrade = new QLabel(QStringLiteral("Ignora&r as Situações de Cobrança Marcadas"), a);
    lbGrade->setObjectName(QStringLiteral("Label10"));
    DBGrid1 = new TGradeIgnorarSituacoes(a);
    lbGrade->setBuddy(DBGrid1);
    direita->addWidget(lbGrade);
    direita->addWidget(DBGrid1, 1);
    g->addLayout(direita, 0, 2, l, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(l, 1);

    // The workbook's progress on the button panel, hidden until it runs.
    lblMensagem = new QLabel(QStringLiteral("Processando..."), Panel1);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    PrgBProgressao = new QProgressBar(Panel1);
    PrgBProgressao->setObjectName(QStringLiteral("PrgBProgressao"));
    if (auto* botoes = qobject_cast<QHBoxLayout*>(btnConfirmar->parentWidget()->layout()->itemAt(1)->layout())) {
        botoes->insertWidget(0, lblMensagem);
        botoes->insertWidget(1, PrgBProgressao);
    }
    lblMensagem->hide();
    PrgBProgressao->hide();
    for (QWidget* w : {static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(lkFormaPagto),
                       static_cast<QWidget*>(ckbConsiderarDataReferencia), static_cast<QWidget*>(dtReferencia)})
        w->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    resize(900, 480);
}

QDate TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(const QDate& hoje)
{
    // Sunday 1 to Saturday 7; Friday gives today, Saturday the next Friday.
    const int dia = hoje.dayOfWeek() % 7 + 1;
    return hoje.addDays(dia == 7 ? 6 : 6 - dia);
}

void TfrmParRelFluxoCaixaPrevisto::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    dtFinal->setDate(ProximaSextaFeira(shared::hoje()));
    DBGrid1->carrega(reports::ItensListaRelatorio(transacaoFluxo(), reports::ListaRelatorioFinanceiro::SituacoesCobranca));
}

reports::OpcoesFluxoCaixaPrevisto TfrmParRelFluxoCaixaPrevisto::opcoes() const
{
    reports::OpcoesFluxoCaixaPrevisto o;
    preencheFiltro(o);
    o.considerarReferencia = false;
    o.conta = o.formaPagto = 0;
    o.aConfirmar = ckbMostrarRecebto->isChecked();
    o.ignorar = DBGrid1->ignoradas();
    return o;
}

platform::ui::ReportPreview* TfrmParRelFluxoCaixaPrevisto::BitBtn1Click()
{
    const reports::OpcoesFluxoCaixaPrevisto o = opcoes();
    const reports::SelecaoFinanceira s = reports::SelecaoFluxoCaixaPrevisto(o);
    auto l = std::make_unique<TfrmRelatorioFluxoCaixaPrevisto>(MaskEdit1->text(), s);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDadosFluxo);
        return nullptr;
    }
    const Decimal saldoInicial = reports::SaldoInicialFluxoCaixaPrevisto(transacaoFluxo(), o);
    const int w = l->largura;
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    TfrmRelatorioFluxoCaixaPrevisto* r = l.get();

    // The heading under the page header; "Saldo Inicial" only on the
    // report's first page, the band shorter on the others.
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 310);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel10"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    cab.addText(0, 55, 1000, 45, QStringLiteral("Vencimento de ") + (o.inicial.isValid() ? o.inicial.toString(fmt) : QString())
                                     + QStringLiteral(" a ") + o.final.toString(fmt))
        .bold()
        .withName(QStringLiteral("qrlVencto"));
    cab.addText(1050, 55, w - 1050, 45, o.aConfirmar ? QStringLiteral("Incluindo Pagtos e Recebtos a Confirmar") : QString())
        .withName(QStringLiteral("QRLabel19"));
    cab.addText(0, 105, 1000, 45, QStringLiteral("Motivo do Movimento: ") + lkMotivo->currentText()).withName(QStringLiteral("qrlMotivo"));
    cab.addText(1050, 105, w - 1050, 45, QStringLiteral("Centro de Custo: ") + lkCentro->currentText()).withName(QStringLiteral("qrlCusto"));
    cab.addLine(0, 155, w, 0);
    cab.addText(0, 160, 220, 45, QStringLiteral("Vencto")).bold();
    cab.addText(230, 160, 320, 45, QStringLiteral("Documento")).bold();
    cab.addText(560, 160, 800, 45, QStringLiteral("Credor - Devedor ")).bold();
    cab.addText(1370, 160, 280, 45, QStringLiteral("A Pagar")).bold().align(kDireitaFluxo);
    cab.addText(1660, 160, w - 1660, 45, QStringLiteral("A Receber")).bold().align(kDireitaFluxo);
    cab.addLine(0, 207, w, 0);
    Element& rotuloSaldo = cab.addText(1100, 212, 400, 45, QStringLiteral("Saldo Inicial")).bold().withName(QStringLiteral("QRLabel9"));
    Element& valorSaldo = cab.addText(1510, 212, w - 1510, 45,
                                      platform::formatFloat(saldoInicial, QStringLiteral("###,###,##0.00;-###,###,##0.00")))
                              .bold()
                              .align(kDireitaFluxo)
                              .withName(QStringLiteral("qrlSaldoInicial"));
    auto primeira = std::make_shared<bool>(true);
    cab.beforePrint = [primeira, &rotuloSaldo, &valorSaldo](Band& b) {
        rotuloSaldo.visible = valorSaldo.visible = *primeira;
        b.height = *primeira ? 262 : 212;
        *primeira = false;
        return true;
    };
    l->qr.beforePrint = [primeira, r, saldoInicial] {
        *primeira = true;
        r->saldoacumulado = saldoInicial;
    };

    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(560, 0, 800, 45, QStringLiteral("NM_PESQUISA"));
    // Only the amount of the document's side prints.
    d.addExpression(1370, 0, 280, 45, [](const Context& c) -> QVariant {
         return pagamentoFluxo(c.row()) ? platform::formatFloat(c.row().decimal(QStringLiteral("PAGO")), kValorFluxo) : QString();
     })
        .align(kDireitaFluxo)
        .withName(QStringLiteral("QRDBText7"));
    d.addExpression(1660, 0, w - 1660, 45, [](const Context& c) -> QVariant {
         return pagamentoFluxo(c.row()) ? QString() : platform::formatFloat(c.row().decimal(QStringLiteral("RECEBIDO")), kValorFluxo);
     })
        .align(kDireitaFluxo)
        .withName(QStringLiteral("QRDBText8"));
    d.beforePrint = [r](Band&) {
        r->saldoacumulado += r->fonte().decimal(QStringLiteral("RECEBIDO")) - r->fonte().decimal(QStringLiteral("PAGO"));
        return true;
    };
    if (chkHistorico->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand1");
        b.addText(230, 0, 200, 45, QStringLiteral("Histórico:")).bold();
        b.addField(440, 0, w - 440, 45, QStringLiteral("DS_HISTORICO")).wrap();
    }
    if (chkMotivo->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand2");
        b.addText(230, 0, 150, 45, QStringLiteral("Motivo:")).bold();
        b.addField(390, 0, w - 390, 45, QStringLiteral("DS_MOTIVO_FINANC"));
    }
    if (chkInformacoes->isChecked()) {
        Band& b = l->linha([](const RowSource& row) { return !row.text(QStringLiteral("DS_OBSERVACAO")).trimmed().isEmpty(); }, 90);
        b.name = QStringLiteral("ChildBand3");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap();
    }
    // Each due date closes with its footer when asked.
    const bool diarios = CheckBox1->isChecked();
    Group& dia = l->qr.addGroup(QStringLiteral("DT_VENCTO"), 0, diarios ? 110 : 0);
    if (Band* rodape = dia.footer; rodape && diarios) {
        rodape->name = QStringLiteral("QRBand2");
        rodape->addLine(1100, 2, w - 1100, 0);
        rodape->addText(300, 8, 300, 45, QStringLiteral("Total do Dia")).bold();
        rodape->addSum(1370, 8, 280, 45, QStringLiteral("PAGO"), 0).withMask(kValorFluxo).bold().align(kDireitaFluxo);
        rodape->addSum(1660, 8, w - 1660, 45, QStringLiteral("RECEBIDO"), 0).withMask(kValorFluxo).bold().align(kDireitaFluxo);
        rodape->addText(300, 55, 300, 45, QStringLiteral("Saldo do Dia")).bold();
        rodape->addExpression(610, 55, 300, 45, [](const Context& c) -> QVariant {
                  return QVariant::fromValue(c.sum(QStringLiteral("RECEBIDO"), 0) - c.sum(QStringLiteral("PAGO"), 0));
              })
            .withMask(kValorFluxo)
            .bold()
            .align(kDireitaFluxo);
        rodape->addText(1100, 55, 400, 45, QStringLiteral("Saldo Acumulado")).bold();
        rodape->addExpression(1510, 55, w - 1510, 45, [r](const Context&) -> QVariant { return QVariant::fromValue(r->saldoacumulado); })
            .withMask(kValorFluxo)
            .bold()
            .align(kDireitaFluxo)
            .withName(QStringLiteral("QRLabel13"));
    }
    Band& sm = l->qr.addBand(BandKind::Summary, 120);
    sm.name = QStringLiteral("SummaryBand1");
    sm.addLine(0, 5, w, 0);
    sm.addText(300, 15, 400, 45, QStringLiteral("Total do Período")).bold();
    sm.addSum(1370, 15, 280, 45, QStringLiteral("PAGO")).withMask(kValorFluxo).bold().align(kDireitaFluxo);
    sm.addSum(1660, 15, w - 1660, 45, QStringLiteral("RECEBIDO")).withMask(kValorFluxo).bold().align(kDireitaFluxo);
    sm.addText(1100, 65, 400, 45, QStringLiteral("Saldo Final")).bold();
    sm.addExpression(1510, 65, w - 1510, 45, [r](const Context&) -> QVariant { return QVariant::fromValue(r->saldoacumulado); })
        .withMask(kValorFluxo)
        .bold()
        .align(kDireitaFluxo)
        .withName(QStringLiteral("qrlSaldoFinal"));
    TfrmRelatorioFluxoCaixaPrevisto* layout = l.release();
    return previa(layout, {&layout->qr}, QStringLiteral("Fluxo de Caixa"));
}

QString TfrmParRelFluxoCaixaPrevisto::BitBtn2Click()
{
    const QString nome = MaskEdit1->text().trimmed();
    if (nome.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("Informe o Nome do Relatório."));
        MaskEdit1->setFocus();
        throw platform::SilentAbort();
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    if (QFileInfo::exists(caminho)
        && !platform::ui::askYesNo(QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(caminho) + QStringLiteral(" já existe.\n")
                                   + QStringLiteral("Deseja substituir o arquivo?")))
        throw platform::SilentAbort();
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta)) {
        platform::ui::showError(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta));
        throw platform::SilentAbort();
    }
    // An old workbook that cannot be replaced stops the run before anything
    // is read; one that can is replaced only once the new one is written.
    if (QFileInfo::exists(caminho) && !(QFileInfo(pasta).isWritable() && QFileInfo(caminho).isWritable())) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + nome + QLatin1Char('\n')
                                  + QStringLiteral("Feche este arquivo caso esteja em uso."));
        throw platform::SilentAbort();
    }
    const reports::OpcoesFluxoCaixaPrevisto o = opcoes();
    int escritos = 0;
    {
        // The notice and the gauge go when the export ends, however it ends.
        TfrmAguarde aguarde(this);
        aguarde.Mostra(QStringLiteral("Gerando a planilha..."));
        struct Esconde {
            QWidget *a, *b;
            ~Esconde()
            {
                a->hide();
                b->hide();
            }
        } esconde{lblMensagem, PrgBProgressao};
        try {
            escritos = reports::GeraPlanilhaFluxoCaixa(transacaoFluxo(), o, caminho, [this](int total) {
                if (total >= 0) {
                    lblMensagem->show();
                    PrgBProgressao->show();
                    PrgBProgressao->setRange(0, total);
                    PrgBProgressao->setValue(0);
                } else {
                    PrgBProgressao->setValue(PrgBProgressao->value() + 1);
                    if (PrgBProgressao->value() % 500 == 0)
                        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                }
            });
        } catch (const platform::workbook::WorkbookError&) {
            platform::ui::showWarning(QStringLiteral("Erro na geração do arquivo"));
            throw platform::SilentAbort();
        }
    }
    if (escritos == 0) {
        platform::ui::showInfo(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
        throw platform::SilentAbort();
    }
    shared::entregaPlanilha(caminho);
    return caminho;
}

namespace reports::forms {

void installRelFluxoCaixaPrevisto()
{
    shell::registerForm(QStringLiteral("TfrmParRelFluxoCaixaPrevisto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelFluxoCaixaPrevisto(parent); });
    shell::forms::RegistraVerificacaoPessoa(QStringLiteral("frmParRelFluxoCaixaPrevisto"), [](QWidget* tela) {
        if (auto* d = qobject_cast<TfrmParRelFinanceiro*>(tela))
            shell::runGuarded([d] { d->edCredorExit(); });
    });
}

}  // namespace reports::forms
