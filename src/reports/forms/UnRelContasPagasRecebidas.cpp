#include "reports/forms/UnRelContasPagasRecebidas.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shell/forms/UnAguarde.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/unPesquisaPessoa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports::forms::baixados {

using namespace platform::report;

platform::db::Transaction& transacao() { return shared::mainConnection().IBTransaction; }

const QString kSemDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kValor = QStringLiteral("###,##0.00");
const QString kValorLongo = QStringLiteral("###,###,##0.00");
const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// A listing layout over one statement walked forward: the heading band
// under the standard page header, the detail line and its optional lines.
class LayoutBaixados : public TfrmRelatorioPadrao {
public:
    LayoutBaixados(const QString& nomeObjeto, const QString& nome, const QString& sql, const platform::db::Params& p)
    {
        setObjectName(nomeObjeto);
        qr.title = nome;
        QRLabel1->text = nome;
        qr.baseFont = QFont(QStringLiteral("Arial"));
        qr.baseFont.setPointSizeF(8);
        // Walked once, forward: memory stays flat however many documents come.
        linhas_ = platform::db::stream(transacao(), sql, p);
        fonte_ = std::make_unique<QueryRowSource>(linhas_.query());
        qr.source = fonte_.get();
        largura = qr.page.printableWidth();
    }

    bool vazio() { return linhas_.eof(); }
    RowSource& fonte() { return *fonte_; }

    // A line under the document printed when `quando` says so.
    Band& linha(std::function<bool(const RowSource&)> quando, int altura = 45)
    {
        Band& b = qr.addChild(*DetailBand1, altura);
        b.beforePrint = [this, quando](Band&) { return quando(*fonte_); };
        return b;
    }

    int largura = 0;
    std::vector<std::unique_ptr<Report>> resumos;
    std::vector<std::unique_ptr<MemoryRowSource>> fontesResumo;

private:
    platform::db::Rows linhas_;
    std::unique_ptr<QueryRowSource> fonte_;
};

bool temTexto(const RowSource& r, const char* campo) { return !r.text(QLatin1String(campo)).trimmed().isEmpty(); }

// The page footer of the summaries: firm, date, time and page.
void rodapeResumo(Report& r)
{
    const int largura = r.page.printableWidth();
    Band& f = r.addBand(BandKind::PageFooter, 110);
    f.addLine(0, 5, largura, 0);
    f.addText(0, 15, 900, 40, NomeEmpresaParametros(transacao())).withSize(7);
    f.addText(largura - 500, 15, 500, 40, AssinaturaRelatorio()).withSize(7).align(kDireita);
    f.addText(0, 60, 80, 40, QStringLiteral("Data:")).withSize(7);
    f.addSystem(80, 60, 200, 40, SystemData::Date).withSize(7);
    f.addSystem(300, 60, 200, 40, SystemData::Time).withSize(7);
    f.addText(largura - 300, 60, 140, 40, QStringLiteral("Página")).withSize(7).align(kDireita);
    f.addSystem(largura - 150, 60, 150, 40, SystemData::PageNumber).withSize(7).align(kDireita);
}

// A summary report: title over the column titles, one line per row, the
// totals of the amount columns.
struct ColunaResumo {
    QString titulo, campo;
    int largura;
    QString mascara;  // empty: text
};
std::unique_ptr<Report> layoutResumo(const QString& titulo, const std::vector<ColunaResumo>& colunas, MemoryRowSource& fonte)
{
    auto r = std::make_unique<Report>();
    r->title = titulo;
    r->source = &fonte;
    r->baseFont = QFont(QStringLiteral("Arial"));
    r->baseFont.setPointSizeF(8);
    const int largura = r->page.printableWidth();
    Band& t = r->addBand(BandKind::Title, 160);
    t.name = QStringLiteral("QRBand1");
    t.addFrame(0, 5, largura, 70);
    t.addText(0, 10, largura, 60, titulo).bold().align(Qt::AlignCenter);
    Band& d = r->addBand(BandKind::Detail, 50);
    Band& s = r->addBand(BandKind::Summary, 70);
    s.name = QStringLiteral("QRBand2");
    s.addLine(0, 5, largura, 0);
    s.addText(0, 15, colunas.front().largura - 10, 50, QStringLiteral("Total:")).bold();
    int x = 0;
    for (const ColunaResumo& c : colunas) {
        const bool numero = !c.mascara.isEmpty();
        t.addText(x, 100, c.largura - 10, 50, c.titulo).bold().align(numero ? kDireita : Qt::AlignLeft | Qt::AlignVCenter);
        Element& e = d.addField(x, 0, c.largura - 10, 45, c.campo);
        if (numero) {
            e.withMask(c.mascara).align(kDireita);
            s.addSum(x, 15, c.largura - 10, 50, c.campo).withMask(c.mascara).bold().align(kDireita);
        }
        x += c.largura;
    }
    t.addLine(0, 155, largura, 0);
    rodapeResumo(*r);
    return r;
}

}  // namespace reports::forms::baixados

using namespace reports::forms::baixados;

// --- paid and received -------------------------------------------------------------------------

TfrmParRelContasPagasBase::TfrmParRelContasPagasBase(bool recebidas, QWidget* parent)
    : TfrmParRelFinanceiro(recebidas ? QStringLiteral("Contas Recebidas") : QStringLiteral("Contas Pagas"), parent),
      recebidas_(recebidas)
{
    setObjectName(recebidas ? QStringLiteral("frmParRelContasRecebidas") : QStringLiteral("frmParRelContasPagas"));
    setWindowTitle(recebidas ? QStringLiteral("Relatório de Contas Recebidas") : QStringLiteral("Relatório de Contas Pagas"));
    lkCredor->setObjectName(QStringLiteral("lkCredor"));
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    const auto caixa = [this](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, areaParametros());
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto* g = new QGridLayout(areaParametros());
    g->addWidget(rotulo(recebidas ? QStringLiteral("&Recebimento de ") : QStringLiteral("&Pagamento de "), dtInicial), 0, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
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
    campo(recebidas ? QStringLiteral("&Devedor") : QStringLiteral("&Credor"), lkCredor);
    if (recebidas) {
        lkVendedorBase = lookup("lkVendedor", QStringLiteral("<TODOS>"));
        Label8 = new QLabel(areaParametros());
        Label8->setObjectName(QStringLiteral("Label8"));
        Label8->setBuddy(lkVendedorBase);
        g->addWidget(Label8, l, 0);
        g->addWidget(lkVendedorBase, l++, 1);
        lkContaCobranca->setItemText(0, QStringLiteral("<TODAS>"));
        lkSituacaoCobranca->setItemText(0, QStringLiteral("<TODAS>"));
        lkFormaPagto->setItemText(0, QStringLiteral("<Todos>"));
        campo(QStringLiteral("Co&nta para Cobrança"), lkContaCobranca);
        campo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca);
        campo(QStringLiteral("Forma de &Pagto"), lkFormaPagto);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(lkSituacaoCobranca),
                           static_cast<QWidget*>(lkFormaPagto)})
            w->hide();
    }
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    auto* ref = new QHBoxLayout;
    ref->addWidget(ckbConsiderarDataReferencia);
    ref->addWidget(dtReferencia);
    ref->addStretch(1);
    g->addLayout(ref, l++, 0, 1, 2);
    auto* opcoes = new QVBoxLayout;
    ckbValores = caixa("ckbValores", QStringLiteral("Imprimir Vencimento, Deduções e Acréscimo"));
    chkHistorico = caixa("chkHistorico", QStringLiteral("Imprimir Histórico"));
    chkMotivo = caixa("chkMotivo", QStringLiteral("Imprimir Motivo do Movimento"));
    chkInformacoesComplementares =
        caixa(recebidas ? "chkInformacoesComplementares" : "ckbInformacoesComplementares", QStringLiteral("Imprimir Informações Complementares"));
    for (QCheckBox* c : {ckbValores, chkHistorico, chkMotivo, chkInformacoesComplementares})
        opcoes->addWidget(c);
    if (recebidas) {
        ckbCobrancaBase = caixa("ckbCobranca", QStringLiteral("Imprimir Informações da Cobrança"));
        ckbSituacaoCobrancaBase = caixa("ckbSituacaoCobranca", QStringLiteral("Imprimir Situação da Cobrança"));
        opcoes->addWidget(ckbCobrancaBase);
        opcoes->addWidget(ckbSituacaoCobrancaBase);
    }
    opcoes->addStretch(1);
    g->addLayout(opcoes, 0, 2, l, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    // No workbook in these reports.
    BitBtn2->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    resize(860, recebidas ? 420 : 320);
}

void TfrmParRelContasPagasBase::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    dtInicial->setDate(shared::hoje().addDays(-30));
    dtFinal->setDate(shared::hoje());
    ckbConsiderarDataReferencia->setChecked(false);
    dtReferencia->setEnabled(false);
    if (lkVendedorBase) {
        Label8->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
        if (Label8->text().trimmed().isEmpty())
            Label8->setText(QStringLiteral("Vendedor"));
        // The sellers come again at every activation.
        listaReabertaNaAtivacao(lkVendedorBase, [this] {
            const int atual = lkVendedorBase->currentData().toInt();
            while (lkVendedorBase->count() > 1)
                lkVendedorBase->removeItem(1);
            for (const reports::ItemListaRelatorio& item : reports::VendedoresRelatorio(transacao()))
                lkVendedorBase->addItem(item.texto, item.chave);
            lkVendedorBase->setKeyValue(atual);
        });
    }
}

reports::OpcoesContasPagas TfrmParRelContasPagasBase::opcoes() const
{
    reports::OpcoesContasPagas o;
    preencheFiltro(o);
    o.recebidas = recebidas_;
    if (lkVendedorBase)
        o.vendedor = lkVendedorBase->currentData().toInt();
    return o;
}

platform::ui::ReportPreview* TfrmParRelContasPagasBase::BitBtn1Click()
{
    const reports::OpcoesContasPagas o = opcoes();
    const reports::SelecaoFinanceira s = reports::SelecaoContasPagas(o);
    auto l = std::make_unique<LayoutBaixados>(recebidas_ ? QStringLiteral("frmRelatorioContasRecebidas")
                                                         : QStringLiteral("frmRelatorioContasPagas"),
                                              MaskEdit1->text(), reports::SqlContasPagas(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDados);
        return nullptr;
    }
    const bool valores = ckbValores->isChecked();
    const int w = l->largura;
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 210);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel8"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    if (o.considerarReferencia) {
        cab.addText(1230, 5, 380, 45, QStringLiteral("Data de Referência:")).bold();
        cab.addText(1620, 5, w - 1620, 45, o.referencia.toString(fmt)).withName(QStringLiteral("qrlDataReferencia"));
    }
    cab.addText(0, 55, 1000, 45,
                (recebidas_ ? QStringLiteral("Recebimento de ") : QStringLiteral("Pagamento de ")) + o.inicial.toString(fmt)
                    + QStringLiteral(" a ") + o.final.toString(fmt))
        .bold()
        .withName(recebidas_ ? QStringLiteral("qrlRecebimento") : QStringLiteral("qrlPagto"));
    if (recebidas_ && o.vendedor != 0) {
        cab.addText(1050, 55, 300, 45, Label8->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel22"));
        cab.addText(1360, 55, w - 1360, 45, lkVendedorBase->currentText()).withName(QStringLiteral("QRLabel23"));
    }
    cab.addLine(0, 150, w, 0);
    cab.addText(0, 160, 220, 45, recebidas_ ? QStringLiteral("Recebto") : QStringLiteral("Pagamento")).bold();
    cab.addText(230, 160, 320, 45, QStringLiteral("Documento")).bold();
    cab.addText(560, 160, 1000, 45, recebidas_ ? QStringLiteral("Devedor") : QStringLiteral("Credor")).bold();
    cab.addText(1400, 160, w - 1400, 45, recebidas_ ? QStringLiteral("Valor Recebido") : QStringLiteral("Valor Pago")).bold().align(kDireita);
    cab.addLine(0, 207, w, 0);

    // First line, and the second only with the values.
    Band& d = *l->DetailBand1;
    d.height = valores ? 95 : 50;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_BAIXA")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(560, 0, 1000, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1570, 0, w - 1570, 45, QStringLiteral("VL_BAIXA")).withMask(kValorLongo).align(kDireita);
    if (valores) {
        d.addText(230, 48, 120, 45, QStringLiteral("Vencto:")).bold().withSize(7);
        d.addField(350, 48, 200, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy")).withSize(7);
        int x = 560;
        for (const auto& [rotulo, campo] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("Valor Original:"), QStringLiteral("VL_ORIGINAL")},
                 {QStringLiteral("Deduções:"), QStringLiteral("VL_DEDUCOES")},
                 {QStringLiteral("Acréscimos:"), QStringLiteral("VL_ACRESCIMOS")}}) {
            d.addText(x, 48, 230, 45, rotulo).bold().withSize(7);
            d.addField(x + 230, 48, 200, 45, campo).withMask(kValor).withSize(7).align(kDireita);
            x += 440;
        }
    }
    if (chkHistorico->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand1");
        b.addText(230, 0, 200, 45, QStringLiteral("Histórico:")).bold();
        b.addField(440, 0, w - 440, 45, QStringLiteral("DS_HISTORICO")).wrap();
    }
    if (chkMotivo->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand3");
        b.addText(230, 0, 150, 45, QStringLiteral("Motivo:")).bold();
        b.addField(390, 0, w - 390, 45, QStringLiteral("DS_MOTIVO_FINANC"));
    }
    if (chkInformacoesComplementares->isChecked()) {
        Band& b = l->linha([](const RowSource& r) { return temTexto(r, "DS_OBSERVACAO"); }, 90);
        b.name = QStringLiteral("ChildBand4");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap();
    }
    if (ckbCobrancaBase && ckbCobrancaBase->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand5");
        b.addText(230, 0, 300, 45, QStringLiteral("Forma de Pagto:")).bold();
        b.addField(530, 0, 400, 45, QStringLiteral("DS_TP_PAGTO"));
        b.addText(940, 0, 120, 45, QStringLiteral("Conta:")).bold();
        b.addField(1060, 0, 380, 45, QStringLiteral("NM_CONTA"));
        b.addText(1450, 0, 280, 45, QStringLiteral("Doc.Cobrança:")).bold();
        b.addField(1730, 0, w - 1730, 45, QStringLiteral("NO_DOC_COBRANCA"));
    }
    if (ckbSituacaoCobrancaBase && ckbSituacaoCobrancaBase->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand6");
        b.addText(230, 0, 400, 45, QStringLiteral("Situação da Cobrança:")).bold();
        b.addField(640, 0, 700, 45, QStringLiteral("DS_SITUACAO_COBRANCA"));
        b.addText(1350, 0, 320, 45, QStringLiteral("Data da Situação:")).bold();
        b.addField(1680, 0, 250, 45, QStringLiteral("DT_SITUACAO_COBRANCA")).withMask(QStringLiteral("dd/mm/yyyy"));
    }

    Band& s1 = l->qr.addBand(BandKind::Summary, 70);
    s1.name = QStringLiteral("SummaryBand1");
    s1.addLine(0, 5, w, 0);
    s1.addText(0, 15, 250, 50, QStringLiteral("Qtde Total:")).bold();
    s1.addCount(250, 15, 200, 50).withMask(QStringLiteral("###,##0")).bold();
    s1.addText(500, 15, 300, 50, recebidas_ ? QStringLiteral("Valor Total") : QStringLiteral("Valor Total:")).bold();
    s1.addSum(800, 15, 350, 50, QStringLiteral("VL_BAIXA")).withMask(kValorLongo).bold().align(kDireita);
    s1.addText(1250, 15, 300, 50, QStringLiteral("Atraso Médio:")).bold();
    // Days late times the principal, and the principal, of the documents
    // printed: from zero at each layout.
    struct Atraso {
        platform::Decimal atraso, principal;
    };
    auto atraso = std::make_shared<Atraso>();
    l->qr.beforePrint = [atraso] { *atraso = Atraso{}; };
    RowSource* fonte = &l->fonte();
    d.beforePrint = [atraso, fonte](Band&) {
        atraso->atraso += fonte->decimal(QStringLiteral("ATRASO_MEDIO"));
        atraso->principal += fonte->decimal(QStringLiteral("VL_DOCUMENTO"));
        return true;
    };
    s1.addExpression(1550, 15, w - 1550, 50, [atraso](const Context&) -> QVariant {
          // No principal, no average.
          const auto media = reports::AtrasoMedio(atraso->atraso, atraso->principal);
          return media ? media->toBrazilian(0) + QStringLiteral(" dias") : QString();
      })
        .bold()
        .withName(QStringLiteral("qrlAtrasoMedio"));
    if (valores) {
        // The totals of the second line; without the values the child is left out.
        Band& t = l->qr.addChild(s1, 60);
        t.name = QStringLiteral("ChildBand2");
        int x = 0;
        for (const auto& [rotulo, campo] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("Valor Original:"), QStringLiteral("VL_ORIGINAL")},
                 {QStringLiteral("Deduções:"), QStringLiteral("VL_DEDUCOES")},
                 {QStringLiteral("Acréscimos:"), QStringLiteral("VL_ACRESCIMOS")}}) {
            t.addText(x, 5, 280, 50, rotulo).bold();
            t.addSum(x + 280, 5, 300, 50, campo).withMask(kValor).bold().align(kDireita);
            x += 640;
        }
    }

    std::vector<Report*> relatorios{&l->qr};
    if (!recebidas_) {
        auto fonte = std::make_unique<MemoryRowSource>(QStringList{"DESCRICAO", "QUANTIDADE", "VALOR"});
        for (platform::db::Rows q = platform::db::open(transacao(), reports::SqlResumoMotivoPagas(s), s.parametros); q; q.next())
            fonte->append({q["DESCRICAO"].asString(), q["QUANTIDADE"].asInt64(), QVariant::fromValue(q["VALOR"].asDecimal())});
        auto resumo = layoutResumo(QStringLiteral("RESUMO POR MOTIVO DE PAGAMENTO"),
                                   {{QStringLiteral("Motivo"), QStringLiteral("DESCRICAO"), 1100, QString()},
                                    {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 300, QStringLiteral("#,##0")},
                                    {QStringLiteral("Valor"), QStringLiteral("VALOR"), 500, kValorLongo}},
                                   *fonte);
        relatorios.push_back(resumo.get());
        l->resumos.push_back(std::move(resumo));
        l->fontesResumo.push_back(std::move(fonte));
    }
    return previa(l.release(), relatorios, recebidas_ ? QStringLiteral("Contas Recebidas") : QStringLiteral("Contas Pagas"));
}

TfrmParRelContasPagas::TfrmParRelContasPagas(QWidget* parent) : TfrmParRelContasPagasBase(false, parent) {}

TfrmParRelContasRecebidas::TfrmParRelContasRecebidas(QWidget* parent) : TfrmParRelContasPagasBase(true, parent)
{
    lkVendedor = lkVendedorBase;
    ckbCobranca = ckbCobrancaBase;
    ckbSituacaoCobranca = ckbSituacaoCobrancaBase;
}

// --- cash book ---------------------------------------------------------------------------------

TfrmParRelMovFinanceiro::TfrmParRelMovFinanceiro(QWidget* parent) : TfrmParRelFinanceiro(QStringLiteral("Livro Caixa"), parent)
{
    setObjectName(QStringLiteral("frmParRelLivroCaixa"));
    setWindowTitle(QStringLiteral("Relatório de Livro Caixa"));
    lkCredor->setObjectName(QStringLiteral("lkCredor"));
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    const auto caixa = [this](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, areaParametros());
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto* g = new QGridLayout(areaParametros());
    g->addWidget(rotulo(QStringLiteral("Mo&vimentos de "), dtInicial), 0, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, 0, 1);
    int l = 1;
    const auto campo = [&](const QString& texto, QWidget* w) {
        g->addWidget(rotulo(texto, w), l, 0);
        g->addWidget(w, l++, 1);
    };
    campo(QStringLiteral("&Motivo do Movimento"), lkMotivo);
    campo(QStringLiteral("C&entro de Custo"), lkCentro);
    campo(QStringLiteral("&Credor/Devedor"), lkCredor);
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    auto* opcoes = new QVBoxLayout;
    CheckBox1 = caixa("CheckBox1", QStringLiteral("Imprimir &Totais Diários"));
    chkHistorico = caixa("chkHistorico", QStringLiteral("Imprimir &Histórico"));
    chkMotivo = caixa("chkMotivo", QStringLiteral("Imprimir Motivo &do Movimento"));
    chkInformacoes = caixa("chkInformacoes", QStringLiteral("Imprimir &as Informações Complementares"));
    for (QCheckBox* c : {CheckBox1, chkHistorico, chkMotivo, chkInformacoes})
        opcoes->addWidget(c);
    opcoes->addStretch(1);
    g->addLayout(opcoes, 0, 2, l, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    for (QWidget* w : {static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(lkSituacaoCobranca),
                       static_cast<QWidget*>(lkFormaPagto), static_cast<QWidget*>(ckbConsiderarDataReferencia),
                       static_cast<QWidget*>(dtReferencia), static_cast<QWidget*>(BitBtn2)})
        w->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    resize(820, 320);
}

void TfrmParRelMovFinanceiro::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

platform::ui::ReportPreview* TfrmParRelMovFinanceiro::BitBtn1Click()
{
    reports::FiltroRelatorioFinanceiro f;
    preencheFiltro(f);
    f.considerarReferencia = false;
    f.conta = f.situacao = f.formaPagto = 0;
    const reports::SelecaoFinanceira s = reports::SelecaoLivroCaixa(f);
    auto l = std::make_unique<LayoutBaixados>(QStringLiteral("frmRelatorioMovFinanceiro"), MaskEdit1->text(),
                                              reports::SqlLivroCaixa(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDados);
        return nullptr;
    }
    const platform::Decimal saldoInicial = reports::SaldoInicialLivroCaixa(transacao(), f);
    const int w = l->largura;
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    const QString mascaraSaldo = QStringLiteral("###,###,##0.00;-###,###,##0.00");

    // The heading under the page header; "Saldo Inicial" only on the
    // report's first page, the band shorter on the others.
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 260);
    cab.name = QStringLiteral("QRBandCabecalho");
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel10"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    cab.addText(0, 55, 1000, 45, QStringLiteral("Movimentos de ") + (f.inicial.isValid() ? f.inicial.toString(fmt) : QString())
                                     + QStringLiteral(" a ") + f.final.toString(fmt))
        .bold()
        .withName(QStringLiteral("qrlVencto"));
    cab.addText(0, 105, 1000, 45, QStringLiteral("Motivo do Movimento: ") + lkMotivo->currentText()).withName(QStringLiteral("qrlMotivo"));
    cab.addText(1050, 105, w - 1050, 45, QStringLiteral("Centro de Custo: ") + lkCentro->currentText()).withName(QStringLiteral("qrlCusto"));
    cab.addLine(0, 155, w, 0);
    cab.addText(0, 160, 220, 45, QStringLiteral("Movimento")).bold();
    cab.addText(230, 160, 320, 45, QStringLiteral("Documento")).bold();
    cab.addText(560, 160, 800, 45, QStringLiteral("Credor / Devedor")).bold();
    cab.addText(1370, 160, 280, 45, QStringLiteral("Pago")).bold().align(kDireita);
    cab.addText(1660, 160, w - 1660, 45, QStringLiteral("Recebido")).bold().align(kDireita);
    cab.addLine(0, 207, w, 0);
    Element& rotuloSaldo = cab.addText(1100, 212, 400, 45, QStringLiteral("Saldo Inicial")).bold().withName(QStringLiteral("QRLabel9"));
    Element& valorSaldo = cab.addText(1510, 212, w - 1510, 45, platform::formatFloat(saldoInicial, mascaraSaldo))
                              .bold()
                              .align(kDireita)
                              .withName(QStringLiteral("Lbl_SaldoInicial"));
    auto primeira = std::make_shared<bool>(true);
    cab.beforePrint = [primeira, &rotuloSaldo, &valorSaldo](Band& b) {
        rotuloSaldo.visible = valorSaldo.visible = *primeira;
        b.height = *primeira ? 260 : 210;
        *primeira = false;
        return true;
    };

    // The running balance: from the opening balance at each layout.
    auto saldo = std::make_shared<platform::Decimal>(saldoInicial);
    l->qr.beforePrint = [primeira, saldo, saldoInicial] {
        *primeira = true;
        *saldo = saldoInicial;
    };
    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_BAIXA")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(560, 0, 800, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(1370, 0, 280, 45, QStringLiteral("PAGO")).withMask(kValorLongo).align(kDireita);
    d.addField(1660, 0, w - 1660, 45, QStringLiteral("RECEBIDO")).withMask(kValorLongo).align(kDireita);
    RowSource* fonte = &l->fonte();
    d.beforePrint = [saldo, fonte](Band&) {
        *saldo += fonte->decimal(QStringLiteral("RECEBIDO")) - fonte->decimal(QStringLiteral("PAGO"));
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
        Band& b = l->linha([](const RowSource& r) { return temTexto(r, "DS_OBSERVACAO"); }, 90);
        b.name = QStringLiteral("ChildBand3");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap();
    }
    // Each settlement day closes with its footer when asked.
    Group& dia = l->qr.addGroup(QStringLiteral("DT_BAIXA"), 0, CheckBox1->isChecked() ? 110 : 0);
    if (Band* rodape = dia.footer; rodape && CheckBox1->isChecked()) {
        rodape->name = QStringLiteral("QRBand2");
        rodape->addLine(1100, 2, w - 1100, 0);
        rodape->addText(300, 8, 300, 45, QStringLiteral("Total do Dia")).bold();
        rodape->addSum(1370, 8, 280, 45, QStringLiteral("PAGO"), 0).withMask(kValorLongo).bold().align(kDireita);
        rodape->addSum(1660, 8, w - 1660, 45, QStringLiteral("RECEBIDO"), 0).withMask(kValorLongo).bold().align(kDireita);
        rodape->addText(300, 55, 300, 45, QStringLiteral("Saldo do Dia")).bold();
        rodape->addExpression(610, 55, 300, 45, [](const Context& c) -> QVariant {
                  return QVariant::fromValue(c.sum(QStringLiteral("RECEBIDO"), 0) - c.sum(QStringLiteral("PAGO"), 0));
              })
            .withMask(kValorLongo)
            .bold()
            .align(kDireita)
            .withName(QStringLiteral("qrlSaldoDia"));
        rodape->addText(1100, 55, 400, 45, QStringLiteral("Saldo Acumulado")).bold();
        rodape->addExpression(1510, 55, w - 1510, 45, [saldo](const Context&) -> QVariant { return QVariant::fromValue(*saldo); })
            .withMask(kValorLongo)
            .bold()
            .align(kDireita);
    }
    Band& sm = l->qr.addBand(BandKind::Summary, 70);
    sm.name = QStringLiteral("QRBand1");
    sm.addLine(0, 5, w, 0);
    sm.addText(1100, 15, 400, 50, QStringLiteral("Saldo Final")).bold();
    sm.addExpression(1510, 15, w - 1510, 50, [saldo](const Context&) -> QVariant { return QVariant::fromValue(*saldo); })
        .withMask(kValorLongo)
        .bold()
        .align(kDireita)
        .withName(QStringLiteral("qrlSaldoFinal"));

    auto fonteResumo = std::make_unique<MemoryRowSource>(QStringList{"FORMA_PAGTO", "PAGO", "RECEBIDO", "SALDO"});
    for (platform::db::Rows q = platform::db::open(transacao(), reports::SqlResumoLivroCaixa(s), s.parametros); q; q.next()) {
        const platform::Decimal pago = q["PAGO"].asDecimal(), recebido = q["RECEBIDO"].asDecimal();
        fonteResumo->append({q["DS_TP_PAGTO"].isNull() ? QStringLiteral("Não Informado") : q["DS_TP_PAGTO"].asString(),
                             QVariant::fromValue(pago), QVariant::fromValue(recebido), QVariant::fromValue(recebido - pago)});
    }
    auto resumo = layoutResumo(QStringLiteral("RESUMO POR FORMA DE PAGAMENTO"),
                               {{QStringLiteral("Forma de Pagamento"), QStringLiteral("FORMA_PAGTO"), 820, QString()},
                                {QStringLiteral("Pago"), QStringLiteral("PAGO"), 350, kValorLongo},
                                {QStringLiteral("Recebido"), QStringLiteral("RECEBIDO"), 350, kValorLongo},
                                {QStringLiteral("Saldo"), QStringLiteral("SALDO"), 350, mascaraSaldo}},
                               *fonteResumo);
    std::vector<Report*> relatorios{&l->qr, resumo.get()};
    l->resumos.push_back(std::move(resumo));
    l->fontesResumo.push_back(std::move(fonteResumo));
    return previa(l.release(), relatorios, QStringLiteral("Livro Caixa"));
}


// --- open documents by person ------------------------------------------------------------------

TfrmParRelContasPorPessoa::TfrmParRelContasPorPessoa(bool receber, QWidget* parent)
    : TfrmParRelFinanceiro(receber ? QStringLiteral("Contas a Receber por Cliente") : QStringLiteral("Contas a Pagar por Fornecedor"),
                           parent),
      receber_(receber)
{
    setObjectName(receber ? QStringLiteral("frmParRelContasAReceberCliente") : QStringLiteral("frmParRelContasAPagarFornecedor"));
    setWindowTitle(receber ? QStringLiteral("Relatório de Contas a Receber por Cliente")
                           : QStringLiteral("Relatório de Contas a Pagar por Fornecedor"));
    lkCredor->setObjectName(QStringLiteral("lkCredor"));
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    const auto caixa = [this](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, areaParametros());
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto* g = new QGridLayout(areaParametros());
    int l = 0;
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    g->addWidget(rotulo(QStringLiteral("&Vencimento de "), dtInicial), l, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, l++, 1);
    const auto campo = [&](const QString& texto, QWidget* w) {
        g->addWidget(rotulo(texto, w), l, 0);
        g->addWidget(w, l++, 1);
    };
    campo(QStringLiteral("&Motivo do Movimento"), lkMotivo);
    campo(QStringLiteral("C&entro de Custo"), lkCentro);
    Label5 = rotulo(QString(), lkCredor);
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(Label5, l, 0);
    g->addWidget(lkCredor, l++, 1);
    if (receber)
        campo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca);
    else
        lkSituacaoCobranca->hide();
    auto* grupo = new QGroupBox(QStringLiteral("Imprimir Informação"), areaParametros());
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* lg = new QHBoxLayout(grupo);
    rdb_Movimento = new QRadioButton(QStringLiteral("Motivo do Movimen&to"), grupo);
    rdb_Movimento->setObjectName(QStringLiteral("rdb_Movimento"));
    rdb_Historico = new QRadioButton(QStringLiteral("&Histórico"), grupo);
    rdb_Historico->setObjectName(QStringLiteral("rdb_Historico"));
    lg->addWidget(rdb_Movimento);
    lg->addWidget(rdb_Historico);
    g->addWidget(grupo, l++, 0, 1, 2);
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    auto* direita = new QVBoxLayout;
    if (receber) {
        DBGrid1 = new QListWidget(areaParametros());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setMinimumSize(280, 120);
        direita->addWidget(rotulo(QStringLiteral("Ignora&r as Situações de Cobrança Marcadas"), DBGrid1));
        direita->addWidget(DBGrid1, 1);
    }
    ckbMostrarConfirmar = caixa(receber ? "ckbMostrarRecebto" : "ckbMostrarPagto",
                                receber ? QStringLiteral("Imprimir Recebtos a Confirmar") : QStringLiteral("Imprimir Pagtos a Confirmar"));
    direita->addWidget(ckbMostrarConfirmar);
    if (receber) {
        ckbSituacaoCobranca = caixa("ckbSituacaoCobranca", QStringLiteral("Imprimir Situação da Cobrança"));
        direita->addWidget(ckbSituacaoCobranca);
    }
    chkInformacoes = caixa("chkInformacoes", QStringLiteral("Imprimir as Informações Complementares"));
    direita->addWidget(chkInformacoes);
    if (!receber)
        direita->addStretch(1);
    g->addLayout(direita, 0, 2, l, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    for (QWidget* w : {static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(lkFormaPagto),
                       static_cast<QWidget*>(ckbConsiderarDataReferencia), static_cast<QWidget*>(dtReferencia),
                       static_cast<QWidget*>(BitBtn2)})
        w->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    resize(880, receber ? 400 : 330);
}

void TfrmParRelContasPorPessoa::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    Label5->setText(NomeCategoriaPessoa(receber_ ? QStringLiteral("CLIENTE") : QStringLiteral("FORNECEDOR")));
    const QString titulo = (receber_ ? QStringLiteral("Contas a Receber por ") : QStringLiteral("Contas a Pagar por ")) + Label5->text();
    setWindowTitle(titulo);
    MaskEdit1->setText(titulo);
    rdb_Movimento->setChecked(true);
    if (DBGrid1) {
        DBGrid1->clear();
        for (const reports::ItemListaRelatorio& situacao :
             reports::ItensListaRelatorio(transacao(), reports::ListaRelatorioFinanceiro::SituacoesCobranca)) {
            auto* item = new QListWidgetItem(situacao.texto, DBGrid1);
            item->setData(Qt::UserRole, situacao.chave);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        if (DBGrid1->count() > 0)
            DBGrid1->setCurrentRow(0);
    }
}

void TfrmParRelContasAPagarFornecedor::FormActivate()
{
    TfrmParRelContasPorPessoa::FormActivate();
    lkEmpresa->setFocus();
}

platform::ui::ReportPreview* TfrmParRelContasPorPessoa::BitBtn1Click()
{
    reports::SelecaoFinanceira s;
    reports::FiltroRelatorioFinanceiro* filtro = nullptr;
    reports::OpcoesContasAPagar pagar;
    reports::OpcoesContasAReceber receber;
    if (receber_) {
        preencheFiltro(receber);
        receber.mostrarRecebto = ckbMostrarConfirmar->isChecked();
        for (int i = 0; i < DBGrid1->count(); ++i)
            if (DBGrid1->item(i)->checkState() == Qt::Checked)
                receber.ignorar << DBGrid1->item(i)->data(Qt::UserRole).toInt();
        filtro = &receber;
    } else {
        preencheFiltro(pagar);
        pagar.situacao = 0;
        pagar.pagtoConfirmar = ckbMostrarConfirmar->isChecked();
        filtro = &pagar;
    }
    filtro->conta = filtro->formaPagto = 0;
    filtro->considerarReferencia = false;
    s = receber_ ? reports::SelecaoContasAReceber(receber) : reports::SelecaoContasAPagar(pagar);
    auto l = std::make_unique<LayoutBaixados>(receber_ ? QStringLiteral("frmRelatorioContasAReceberCliente")
                                                       : QStringLiteral("frmRelatorioContasAPagarFornecedor"),
                                              MaskEdit1->text(), reports::SqlListagemPorPessoa(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kSemDados);
        return nullptr;
    }
    const int w = l->largura;
    const QString categoria = Label5->text();
    const bool movimento = rdb_Movimento->isChecked();
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 110);
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel8"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    cab.addText(0, 55, 1000, 45, reports::LegendaPeriodo(QStringLiteral("Vencimento de "), filtro->inicial, filtro->final))
        .bold()
        .withName(QStringLiteral("qrlVencto"));
    cab.addText(1050, 55, w - 1050, 45,
                ckbMostrarConfirmar->isChecked()
                    ? (receber_ ? QStringLiteral("Incluindo Recebtos a Confirmar") : QStringLiteral("Incluindo Pagtos a Confirmar"))
                    : QString())
        .withName(QStringLiteral("QRLabel10"));
    cab.addLine(0, 105, w, 0);

    Group& pessoa = l->qr.addGroup(QStringLiteral("ID_PESSOA"), 160, 60);
    pessoa.repeatHeader = true;
    Band& gh = *pessoa.header;
    gh.name = QStringLiteral("QRGroup1");
    gh.addText(0, 10, 300, 45, categoria + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel17"));
    gh.addField(310, 10, 900, 45, QStringLiteral("NM_PESQUISA")).bold();
    gh.addText(0, 58, 110, 45, QStringLiteral("Fone:")).bold();
    gh.addField(110, 58, 400, 45, QStringLiteral("NO_FONE"));
    gh.addText(520, 58, 400, 45, QStringLiteral("Pessoa para Contato:")).bold();
    gh.addField(920, 58, w - 920, 45, QStringLiteral("NM_CONTATO"));
    gh.addText(0, 108, 220, 45, QStringLiteral("Vencto")).bold();
    gh.addText(230, 108, 320, 45, QStringLiteral("Documento")).bold();
    gh.addText(560, 108, 1000, 45, movimento ? QStringLiteral("Motivo do Movimento") : QStringLiteral("Histórico"))
        .bold()
        .withName(QStringLiteral("QRLabel5"));
    gh.addText(1570, 108, w - 1570, 45, QStringLiteral("Valor")).bold().align(kDireita);
    gh.addLine(0, 155, w, 0);

    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(0, 0, 220, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(560, 0, 1000, 45, movimento ? QStringLiteral("DS_MOTIVO_FINANC") : QStringLiteral("DS_HISTORICO"))
        .withName(QStringLiteral("QRLabel9"));
    d.addField(1570, 0, w - 1570, 45, QStringLiteral("VL_BAIXA")).withMask(kValor).align(kDireita);
    if (ckbSituacaoCobranca && ckbSituacaoCobranca->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand2");
        b.addText(230, 0, 400, 45, QStringLiteral("Situação da Cobrança:")).bold();
        b.addField(640, 0, 700, 45, QStringLiteral("DS_SITUACAO_COBRANCA"));
        b.addText(1350, 0, 100, 45, QStringLiteral("Data:")).bold();
        b.addField(1450, 0, 250, 45, QStringLiteral("DT_SITUACAO_COBRANCA")).withMask(QStringLiteral("dd/mm/yyyy"));
    }
    if (chkInformacoes->isChecked()) {
        Band& b = l->linha([](const RowSource& r) { return temTexto(r, "DS_OBSERVACAO"); }, 90);
        b.name = QStringLiteral("ChildBand1");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold().withName(QStringLiteral("QRLabel11"));
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap().withName(QStringLiteral("QRMemo1"));
    }
    Band& gf = *pessoa.footer;
    gf.name = QStringLiteral("QRBand1");
    gf.addLine(0, 3, w, 0);
    gf.addText(0, 8, 400, 45, QStringLiteral("Qtde do ") + categoria + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel4"));
    gf.addCount(410, 8, 200, 45, 0).withMask(QStringLiteral("###,##0")).bold().withName(QStringLiteral("qrqtdeCliente"));
    gf.addText(900, 8, 600, 45, (receber_ ? QStringLiteral("Valor Total do ") : QStringLiteral("Valor do ")) + categoria + QLatin1Char(':'))
        .bold()
        .withName(QStringLiteral("QRLabel18"));
    gf.addSum(1500, 8, w - 1500, 45, QStringLiteral("VL_BAIXA"), 0)
        .withMask(QStringLiteral("##,###,###,##0.00"))
        .bold()
        .align(kDireita)
        .withName(QStringLiteral("qrVlCliente"));
    Band& sm = l->qr.addBand(BandKind::Summary, 70);
    sm.addLine(0, 5, w, 0);
    sm.addText(0, 15, 300, 50, QStringLiteral("Qtde Total:")).bold();
    sm.addCount(310, 15, 200, 50).withMask(QStringLiteral("###,##0")).bold();
    sm.addText(900, 15, 400, 50, receber_ ? QStringLiteral("Valor Total:") : QStringLiteral("Valor Total")).bold();
    sm.addSum(1500, 15, w - 1500, 50, QStringLiteral("VL_BAIXA")).withMask(kValorLongo).bold().align(kDireita);
    Report* relatorio = &l->qr;
    return previa(l.release(), {relatorio}, MaskEdit1->text());
}


// --- pending items by period -------------------------------------------------------------------

namespace reports::forms::baixados {

// The situation list of "Ignorar as Situações de Cobrança Marcadas": Space
// ticks the current situation.
void encheSituacoes(QListWidget* lista)
{
    lista->clear();
    for (const reports::ItemListaRelatorio& situacao :
         reports::ItensListaRelatorio(transacao(), reports::ListaRelatorioFinanceiro::SituacoesCobranca)) {
        auto* item = new QListWidgetItem(situacao.texto, lista);
        item->setData(Qt::UserRole, situacao.chave);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (lista->count() > 0)
        lista->setCurrentRow(0);
}

QList<int> marcadas(const QListWidget* lista)
{
    QList<int> chaves;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            chaves << lista->item(i)->data(Qt::UserRole).toInt();
    return chaves;
}

}  // namespace reports::forms::baixados

TfrmParRelPrevisaoFinanceira::TfrmParRelPrevisaoFinanceira(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Pendências por Período"), parent)
{
    setObjectName(QStringLiteral("frmParRelPrevisaoFinanceira"));
    setWindowTitle(QStringLiteral("Relatório de Pendências por Período"));
    auto* g = new QGridLayout(areaParametros());
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, 0, 0);
    g->addWidget(lkEmpresa, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca), 1, 0);
    g->addWidget(lkSituacaoCobranca, 1, 1);
    ckbMostrarRecebto = new QCheckBox(QStringLiteral("Considerar &Pagtos e Recebtos a Confirmar"), areaParametros());
    ckbMostrarRecebto->setObjectName(QStringLiteral("ckbMostrarRecebto"));
    g->addWidget(ckbMostrarRecebto, 2, 0, 1, 2);
    DBGrid1 = new QListWidget(areaParametros());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(120);
    g->addWidget(rotulo(QStringLiteral("Ignora&r as Situações de Cobrança Marcadas"), DBGrid1), 3, 0, 1, 2);
    g->addWidget(DBGrid1, 4, 0, 1, 2);
    g->addWidget(rotulo(QStringLiteral("N&ome do Relatório:"), MaskEdit1), 5, 0);
    g->addWidget(MaskEdit1, 5, 1);
    g->setColumnStretch(1, 1);
    for (QWidget* w : {static_cast<QWidget*>(lkCredor), static_cast<QWidget*>(lkMotivo), static_cast<QWidget*>(lkCentro),
                       static_cast<QWidget*>(lkFormaPagto), static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(dtInicial),
                       static_cast<QWidget*>(dtFinal), static_cast<QWidget*>(dtReferencia),
                       static_cast<QWidget*>(ckbConsiderarDataReferencia), static_cast<QWidget*>(BitBtn2)})
        w->hide();
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(620, 400);
}

void TfrmParRelPrevisaoFinanceira::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    encheSituacoes(DBGrid1);
}

reports::FiltroPendencias TfrmParRelPrevisaoFinanceira::filtro() const
{
    reports::FiltroPendencias f;
    f.empresa = lkEmpresa->currentData().toInt();
    f.situacao = lkSituacaoCobranca->currentData().toInt();
    f.ignorar = marcadas(DBGrid1);
    f.aConfirmar = ckbMostrarRecebto->isChecked();
    f.restricao = reports::RestricaoRelatorioFinanceiro(shell::userDataRestrictions().restricaoFinanceira);
    return f;
}

platform::ui::ReportPreview* TfrmParRelPrevisaoFinanceira::btnConfirmarClick()
{
    const QDate hoje = shared::hoje();
    const std::vector<reports::FaixaPendencia> faixas = reports::CalculaPendencias(transacao(), filtro(), hoje);
    auto fonte = std::make_unique<MemoryRowSource>(QStringList{"GRUPO", "TIPOCONTA", "ATRASOPRAZO", "TOTALVENCIDASAVENCER", "DESCRICAO",
                                                               "DTINICIO", "DTFIM", "VL_RECEBER", "VL_PAGAR", "RESULTADO",
                                                               "RESULTADOACUMULADO"});
    for (const reports::FaixaPendencia& r : faixas) {
        const bool vencidas = r.grupo == 1;
        fonte->append({r.grupo, vencidas ? QStringLiteral("CONTAS VENCIDAS") : QStringLiteral("CONTAS A VENCER"),
                       vencidas ? QStringLiteral("Atraso") : QStringLiteral("Prazo"),
                       vencidas ? QStringLiteral("Total Vencidas") : QStringLiteral("Total a vencer"), r.descricao, r.inicio, r.fim,
                       QVariant::fromValue(r.receber), QVariant::fromValue(r.pagar), QVariant::fromValue(r.resultado),
                       QVariant::fromValue(r.acumulado)});
    }
    auto* l = new TfrmRelatorioPadrao;
    l->setObjectName(QStringLiteral("frmRelatorioPrevisaoFinanceira"));
    l->qr.title = QStringLiteral("Relatório de Pendências por Período");
    l->QRLabel1->text = MaskEdit1->text();
    l->qr.baseFont = QFont(QStringLiteral("Arial"));
    l->qr.baseFont.setPointSizeF(8);
    l->qr.source = fonte.get();
    const int w = l->qr.page.printableWidth();
    const QString mascara = QStringLiteral("###,###,##0.00;-###,###,##0.00");
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 110);
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel8"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    cab.addText(0, 55, 700, 45, QStringLiteral("Atualizado em: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")))
        .bold()
        .withName(QStringLiteral("QRLabel2"));
    cab.addText(750, 55, w - 750, 45, ckbMostrarRecebto->isChecked() ? QStringLiteral("Incluindo Pagtos e Recebtos a Confirmar") : QString())
        .withName(QStringLiteral("QRLabel5"));
    // Columns: range, start, end, to receive, to pay, result, accumulated.
    const int xs[] = {0, 330, 560, 790, 1060, 1330, 1610};
    const int ws[] = {320, 220, 220, 260, 260, 270, w - 1610};
    Group& grupo = l->qr.addGroup(QStringLiteral("GRUPO"), 150, 60);
    Band& gh = *grupo.header;
    gh.name = QStringLiteral("QRGroup1");
    gh.addFrame(0, 10, w, 60);
    gh.addField(0, 15, w, 50, QStringLiteral("TIPOCONTA")).bold().align(Qt::AlignCenter);
    gh.addField(xs[0], 95, ws[0], 45, QStringLiteral("ATRASOPRAZO")).bold();
    const char* titulos[] = {"Início", "Final", "A Receber", "A Pagar", "Resultado Período", "Acumulado"};
    for (int i = 1; i < 7; ++i)
        gh.addText(xs[i], 95, ws[i], 45, QString::fromUtf8(titulos[i - 1])).bold().align(i < 3 ? Qt::AlignLeft | Qt::AlignVCenter : kDireita);
    gh.addLine(0, 145, w, 0);
    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(xs[0], 0, ws[0], 45, QStringLiteral("DESCRICAO")).bold();
    d.addField(xs[1], 0, ws[1], 45, QStringLiteral("DTINICIO"));
    d.addField(xs[2], 0, ws[2], 45, QStringLiteral("DTFIM"));
    const char* valores[] = {"VL_RECEBER", "VL_PAGAR", "RESULTADO", "RESULTADOACUMULADO"};
    for (int i = 0; i < 4; ++i)
        d.addField(xs[3 + i], 0, ws[3 + i], 45, QLatin1String(valores[i])).withMask(mascara).align(kDireita);
    Band& gf = *grupo.footer;
    gf.name = QStringLiteral("SummaryBand1");
    gf.addLine(xs[1], 3, w - xs[1], 0);
    gf.addField(xs[1], 8, 440, 45, QStringLiteral("TOTALVENCIDASAVENCER")).bold();
    for (int i = 0; i < 4; ++i)
        gf.addSum(xs[3 + i], 8, ws[3 + i], 45, QLatin1String(valores[i == 3 ? 2 : i]), 0).withMask(mascara).bold().align(kDireita);
    Band& sm = l->qr.addBand(BandKind::Summary, 90);
    sm.name = QStringLiteral("SummaryBand2");
    sm.addFrame(0, 15, w, 60);
    sm.addText(xs[1], 20, 440, 50, QStringLiteral("Total Geral")).bold();
    for (int i = 0; i < 4; ++i)
        sm.addSum(xs[3 + i], 20, ws[3 + i] - 15, 50, QLatin1String(valores[i == 3 ? 2 : i])).withMask(mascara).bold().align(kDireita);
    // The rows go with the layout, which goes with its preview.
    QObject::connect(l, &QObject::destroyed, [linhas = fonte.release()] { delete linhas; });
    return previa(l, {&l->qr}, MaskEdit1->text());
}


// --- summaries by motive -----------------------------------------------------------------------

TfrmParRelResumoMotivo::TfrmParRelResumoMotivo(bool livroCaixa, QWidget* parent)
    : TfrmParRelFinanceiro(livroCaixa ? QStringLiteral("Relatório de Resumo do Livro Caixa") : QStringLiteral("Resumo do Fluxo de Caixa"),
                           parent),
      livroCaixa_(livroCaixa)
{
    setObjectName(livroCaixa ? QStringLiteral("frmParRelResumoMovimentos") : QStringLiteral("frmParRelResumoFluxoCaixa"));
    setWindowTitle(livroCaixa ? QStringLiteral("Relatório de Resumo do Livro Caixa") : QStringLiteral("Relatório de Resumo do Fluxo de Caixa"));
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    auto* g = new QGridLayout(areaParametros());
    int l = 0;
    g->addWidget(rotulo(livroCaixa ? QStringLiteral("&Movimentos de ") : QStringLiteral("&Vencimentos de "), dtInicial), l, 0);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    g->addLayout(periodo, l++, 1);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Movimento"), areaParametros());
    tipo->setObjectName(QStringLiteral("Panel2"));
    auto* lt = new QHBoxLayout(tipo);
    rbPagamento = new QRadioButton(QStringLiteral("&Pagamento"), tipo);
    rbPagamento->setObjectName(QStringLiteral("rgTipoMov"));
    rbRecebimento = new QRadioButton(QStringLiteral("Re&cebimento"), tipo);
    lt->addWidget(rbPagamento);
    lt->addWidget(rbRecebimento);
    lt->addStretch(1);
    g->addWidget(tipo, l++, 0, 1, 2);
    lkGrupoMotivo = lookup("lkGrupoMotivo", QStringLiteral("<Todos>"));
    const auto campo = [&](const QString& texto, QWidget* w) {
        g->addWidget(rotulo(texto, w), l, 0);
        g->addWidget(w, l++, 1);
    };
    campo(QStringLiteral("C&entro de Custo"), lkCentro);
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    campo(QStringLiteral("Gr&upo do Motivo"), lkGrupoMotivo);
    if (!livroCaixa) {
        campo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca);
        DBGrid1 = new QListWidget(areaParametros());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setMinimumHeight(100);
        g->addWidget(rotulo(QStringLiteral("Ignora&r as Situações de Cobrança Marcadas"), DBGrid1), l++, 0, 1, 2);
        g->addWidget(DBGrid1, l++, 0, 1, 2);
    } else {
        lkSituacaoCobranca->hide();
    }
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    for (QWidget* w : {static_cast<QWidget*>(lkCredor), static_cast<QWidget*>(lkMotivo), static_cast<QWidget*>(lkFormaPagto),
                       static_cast<QWidget*>(lkContaCobranca), static_cast<QWidget*>(dtReferencia),
                       static_cast<QWidget*>(ckbConsiderarDataReferencia)})
        w->hide();
    BitBtn2->setObjectName(QStringLiteral("btnGeraPlanilha"));
    BitBtn2->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGeraPlanilhaClick(); }); });
    resize(640, livroCaixa ? 320 : 460);
}

void TfrmParRelResumoMotivo::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    if (livroCaixa_)
        dtInicial->setDate(shared::hoje().addDays(-30));
    rbPagamento->setChecked(true);
    // The motive groups come again at every activation.
    listaReabertaNaAtivacao(lkGrupoMotivo, [this] {
        const int atual = lkGrupoMotivo->currentData().toInt();
        while (lkGrupoMotivo->count() > 1)
            lkGrupoMotivo->removeItem(1);
        for (const reports::ItemListaRelatorio& item : reports::GruposMotivoRelatorio(transacao()))
            lkGrupoMotivo->addItem(item.texto, item.chave);
        lkGrupoMotivo->setKeyValue(atual);
    });
    if (DBGrid1)
        encheSituacoes(DBGrid1);
}

reports::FiltroResumoMotivo TfrmParRelResumoMotivo::filtro() const
{
    reports::FiltroResumoMotivo f;
    f.livroCaixa = livroCaixa_;
    f.recebimento = rbRecebimento->isChecked();
    f.inicial = dataEmBranco(dtInicial) ? QDate() : dtInicial->date();
    f.final = dtFinal->date();
    f.empresa = lkEmpresa->currentData().toInt();
    f.centro = lkCentro->currentData().toInt();
    f.grupo = lkGrupoMotivo->currentData().toInt();
    if (!livroCaixa_) {
        f.situacao = lkSituacaoCobranca->currentData().toInt();
        f.ignorar = marcadas(DBGrid1);
    }
    f.restricao = reports::RestricaoRelatorioFinanceiro(shell::userDataRestrictions().restricaoFinanceira);
    return f;
}

platform::ui::ReportPreview* TfrmParRelResumoMotivo::btnConfirmarClick()
{
    const reports::FiltroResumoMotivo f = filtro();
    const reports::ResumoMotivo r = reports::CalculaResumoMotivo(transacao(), f);
    if (r.linhas.empty()) {
        platform::ui::showInfo(kSemDados);
        return nullptr;
    }
    const int dias = reports::DiasPeriodo(f.inicial, f.final);
    auto fonte = std::make_unique<MemoryRowSource>(
        QStringList{"NM_GRUPO_MOTIVO", "DS_MOTIVO_FINANC", "VL_TOTAL", "MEDIA_MENSAL", "INCIDENCIA"});
    for (const reports::LinhaResumoMotivo& linha : r.linhas)
        fonte->append({linha.grupo, linha.motivo, QVariant::fromValue(linha.total),
                       QVariant::fromValue(reports::MediaMensal(linha.total, dias)),
                       reports::TextoIncidencia(reports::Incidencia(linha.total, r.totalMotivos))});
    auto* l = new TfrmRelatorioPadrao;
    l->setObjectName(livroCaixa_ ? QStringLiteral("frmRelatorioResumoMovimentos") : QStringLiteral("frmRelatorioResumoFluxoCaixa"));
    l->qr.title = MaskEdit1->text();
    l->QRLabel1->text = MaskEdit1->text();
    l->qr.baseFont = QFont(QStringLiteral("Arial"));
    l->qr.baseFont.setPointSizeF(8);
    l->qr.source = fonte.get();
    const int w = l->qr.page.printableWidth();
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    Band& cab = l->qr.addBand(BandKind::ColumnHeader, 160);
    cab.addText(0, 5, 300, 45, Label6->text() + QLatin1Char(':')).bold().withName(QStringLiteral("QRLabel8"));
    cab.addText(310, 5, 900, 45, lkEmpresa->currentText()).withName(QStringLiteral("qrlNome"));
    cab.addText(0, 55, 1000, 45,
                reports::LegendaPeriodo(livroCaixa_ ? QStringLiteral("Movimentos de ") : QStringLiteral("Vencimentos de "), f.inicial, f.final))
        .bold()
        .withName(QStringLiteral("qrlPagto"));
    cab.addText(0, 105, 800, 45, QStringLiteral("Tipo de Movimento: ") + (f.recebimento ? QStringLiteral("Recebimento") : QStringLiteral("Pagamento")))
        .withName(QStringLiteral("QRLabel2"));
    cab.addText(850, 105, w - 850, 45, QStringLiteral("Centro de Custo: ") + lkCentro->currentText()).withName(QStringLiteral("QRLabel3"));
    cab.addLine(0, 155, w, 0);
    const int xs[] = {0, 1000, 1330, 1660};
    const int ws[] = {990, 320, 320, w - 1660};
    Group& grupo = l->qr.addGroup(QStringLiteral("NM_GRUPO_MOTIVO"), 110, 60);
    Band& gh = *grupo.header;
    gh.name = QStringLiteral("QRGroup1");
    gh.addText(0, 10, 330, 45, QStringLiteral("Grupo de Motivo:")).bold();
    gh.addField(340, 10, w - 340, 45, QStringLiteral("NM_GRUPO_MOTIVO")).bold();
    const char* titulos[] = {"Motivo do Movimento", "Valor Total", "Média Mensal", "Incidência"};
    for (int i = 0; i < 4; ++i)
        gh.addText(xs[i], 58, ws[i], 45, QString::fromUtf8(titulos[i])).bold().align(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : kDireita);
    gh.addLine(0, 106, w, 0);
    Band& d = *l->DetailBand1;
    d.height = 50;
    d.addField(xs[0], 0, ws[0], 45, QStringLiteral("DS_MOTIVO_FINANC"));
    d.addField(xs[1], 0, ws[1], 45, QStringLiteral("VL_TOTAL")).withMask(kValorLongo).align(kDireita);
    d.addField(xs[2], 0, ws[2], 45, QStringLiteral("MEDIA_MENSAL")).withMask(kValorLongo).align(kDireita).withName(QStringLiteral("qrlMediaMensal"));
    d.addField(xs[3], 0, ws[3], 45, QStringLiteral("INCIDENCIA")).align(kDireita);
    const platform::Decimal totalGeral = r.totalGeral;
    Band& gf = *grupo.footer;
    gf.name = QStringLiteral("QRBand1");
    gf.addLine(xs[1], 3, w - xs[1], 0);
    gf.addText(xs[0], 8, ws[0], 45, QStringLiteral("Total do Grupo")).bold();
    gf.addSum(xs[1], 8, ws[1], 45, QStringLiteral("VL_TOTAL"), 0).withMask(kValorLongo).bold().align(kDireita).withName(QStringLiteral("qrlTotalGrupo"));
    gf.addExpression(xs[3], 8, ws[3], 45, [totalGeral](const Context& c) -> QVariant {
          return reports::TextoIncidencia(reports::Incidencia(c.sum(QStringLiteral("VL_TOTAL"), 0), totalGeral));
      })
        .bold()
        .align(kDireita)
        .withName(QStringLiteral("qrlIncidenciaGrupo"));
    Band& sm = l->qr.addBand(BandKind::Summary, 70);
    sm.addLine(0, 5, w, 0);
    sm.addText(xs[0], 15, ws[0], 50, QStringLiteral("Total do Período")).bold();
    sm.addSum(xs[1], 15, ws[1], 50, QStringLiteral("VL_TOTAL")).withMask(kValorLongo).bold().align(kDireita).withName(QStringLiteral("qrlValorTotal"));
    sm.addExpression(xs[3], 15, ws[3], 50, [totalGeral](const Context& c) -> QVariant {
          return reports::TextoIncidencia(reports::Incidencia(c.sum(QStringLiteral("VL_TOTAL")), totalGeral));
      })
        .bold()
        .align(kDireita)
        .withName(QStringLiteral("qrlIncidenciaTotal"));
    QObject::connect(l, &QObject::destroyed, [linhas = fonte.release()] { delete linhas; });
    return previa(l, {&l->qr}, MaskEdit1->text());
}

QString TfrmParRelResumoMotivo::btnGeraPlanilhaClick()
{
    const reports::FiltroResumoMotivo f = filtro();
    const reports::ResumoMotivo r = reports::CalculaResumoMotivo(transacao(), f);
    // The rows first: without any, nothing is written or opened.
    if (r.linhas.empty()) {
        platform::ui::showInfo(kSemDados);
        throw platform::SilentAbort();
    }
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
    TfrmAguarde aguarde(this);
    aguarde.Mostra(QStringLiteral("Gerando a planilha..."));
    const int dias = reports::DiasPeriodo(f.inicial, f.final);
    namespace wb = platform::workbook;
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat valor{wb::maskFormatCode(kValor)};
    try {
        wb::Writer livro(caminho);
        wb::Sheet& folha = livro.addSheet();
        const char* titulos[] = {"Grupo de Motivo", "Motivo do Movimento", "Valor Total", "Média Mensal", "Incidência"};
        for (int c = 0; c < 5; ++c)
            folha.writeText(0, c, QString::fromUtf8(titulos[c]), negrito);
        int linha = 1;
        platform::Decimal totalGrupo, totalPeriodo;
        for (std::size_t i = 0; i < r.linhas.size(); ++i) {
            const reports::LinhaResumoMotivo& m = r.linhas[i];
            folha.writeText(linha, 0, m.grupo);
            folha.writeText(linha, 1, m.motivo);
            folha.writeDecimal(linha, 2, m.total, valor);
            folha.writeDecimal(linha, 3, Arredonda(reports::MediaMensal(m.total, dias), 2), valor);
            folha.writeText(linha, 4, reports::TextoIncidencia(reports::Incidencia(m.total, r.totalMotivos)));
            ++linha;
            totalGrupo += m.total;
            totalPeriodo += m.total;
            // A group ends where the next motive belongs to another group.
            if (i + 1 == r.linhas.size() || r.linhas[i + 1].idGrupo != m.idGrupo) {
                folha.writeText(linha, 0, m.grupo, negrito);
                folha.writeText(linha, 1, QStringLiteral("Total do Grupo"), negrito);
                folha.writeDecimal(linha, 2, totalGrupo, valor);
                folha.writeText(linha, 4, reports::TextoIncidencia(reports::Incidencia(totalGrupo, r.totalGeral)));
                ++linha;
                totalGrupo = platform::Decimal();
            }
        }
        folha.writeText(linha, 0, QStringLiteral("Total do Período"), negrito);
        folha.writeText(linha, 1, QStringLiteral("Total do Período"), negrito);
        folha.writeDecimal(linha, 2, totalPeriodo, valor);
        folha.writeText(linha, 4, reports::TextoIncidencia(reports::Incidencia(totalPeriodo, r.totalGeral)));
        folha.fitColumns();
        livro.close();
    } catch (const wb::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("Erro na geração do arquivo"));
        throw platform::SilentAbort();
    }
    shared::entregaPlanilha(caminho);
    return caminho;
}

namespace reports::forms {

void installRelContasPagasRecebidas()
{
    shell::registerForm(QStringLiteral("TfrmParRelContasPagas"), [](QWidget* parent) -> QWidget* { return new TfrmParRelContasPagas(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelContasRecebidas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelContasRecebidas(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelContasAPagarFornecedor"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelContasAPagarFornecedor(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelContasAReceberCliente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelContasAReceberCliente(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelPrevisaoFinanceira"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPrevisaoFinanceira(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoFluxoCaixa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoFluxoCaixa(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoMovimentos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoMovimentos(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelMovFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelMovFinanceiro(parent); });
    for (const char* nome : {"frmParRelContasPagas", "frmParRelContasRecebidas", "frmParRelLivroCaixa"})
        shell::forms::RegistraVerificacaoPessoa(QLatin1String(nome), [](QWidget* tela) {
            if (auto* d = qobject_cast<TfrmParRelFinanceiro*>(tela))
                shell::runGuarded([d] { d->edCredorExit(); });
        });
}

}  // namespace reports::forms
