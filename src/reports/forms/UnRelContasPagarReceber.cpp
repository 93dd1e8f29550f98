#include "reports/forms/UnRelContasPagarReceber.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnAguarde.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/unPesquisaPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace platform::report;
namespace wb = platform::workbook;
using platform::db::Query;

namespace {

platform::db::Transaction& rcpTransacao() { return shared::mainConnection().IBTransaction; }

const QString kRcpSemDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kMascaraValor = QStringLiteral("###,##0.00");
const QString kMascaraResumo = QStringLiteral("###,###,##0.00");

// The options the layouts print with: taken when the run starts.
struct OpcoesImpressao {
    bool historico = false, motivo = false, informacoes = false, contato = false, formaPagto = false, valores = false,
         dataLimite = false, situacao = false, endereco = false, recebtoConfirmar = false;
};

bool rcpTemTexto(const RowSource& r, const char* campo) { return !r.text(QLatin1String(campo)).trimmed().isEmpty(); }

// The summary layouts: a title over the column titles, one line per row,
// the totals, and the footer with the firm's name, date, time and page.
class LayoutResumo {
public:
    struct Coluna {
        QString titulo;
        QString campo;
        int largura;
        bool valor;      // an amount, right-aligned
        bool contagem;   // a count, right-aligned
    };

    LayoutResumo(const QString& titulo, std::vector<Coluna> colunas, bool totais, const QString& empresa)
        : linhas_(nomes(colunas))
    {
        qr.title = titulo;
        qr.source = &linhas_;
        // The listing's font: the document reads as one.
        qr.baseFont = QFont(QStringLiteral("Arial"));
        qr.baseFont.setPointSizeF(8);
        const int largura = qr.page.printableWidth();
        Band& t = qr.addBand(BandKind::Title, 160);
        t.addFrame(0, 5, largura, 70);
        t.addText(0, 10, largura, 60, titulo).bold().align(Qt::AlignCenter);
        int x = 0;
        for (const Coluna& c : colunas) {
            t.addText(x, 100, c.largura - 10, 50, c.titulo).bold().align(c.valor || c.contagem ? Qt::AlignRight | Qt::AlignVCenter
                                                                                             : Qt::AlignLeft | Qt::AlignVCenter);
            x += c.largura;
        }
        t.addLine(0, 155, largura, 0);
        Band& d = qr.addBand(BandKind::Detail, 50);
        x = 0;
        for (const Coluna& c : colunas) {
            Element& e = d.addField(x, 0, c.largura - 10, 45, c.campo);
            if (c.valor)
                e.withMask(kMascaraResumo).align(Qt::AlignRight | Qt::AlignVCenter);
            else if (c.contagem)
                e.withMask(QStringLiteral("#,##0")).align(Qt::AlignRight | Qt::AlignVCenter);
            x += c.largura;
        }
        Band& s = qr.addBand(BandKind::Summary, 70);
        s.addLine(0, 5, largura, 0);
        if (totais) {
            s.addText(0, 15, colunas.front().largura - 10, 50, QStringLiteral("Total:")).bold();
            x = 0;
            for (const Coluna& c : colunas) {
                if (c.valor)
                    s.addSum(x, 15, c.largura - 10, 50, c.campo).withMask(kMascaraResumo).bold().align(Qt::AlignRight | Qt::AlignVCenter);
                else if (c.contagem)
                    s.addSum(x, 15, c.largura - 10, 50, c.campo).withMask(QStringLiteral("###,##0")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
                x += c.largura;
            }
        }
        Band& f = qr.addBand(BandKind::PageFooter, 110);
        f.addLine(0, 5, largura, 0);
        f.addText(0, 15, 900, 40, empresa).withSize(7);
        f.addText(largura - 500, 15, 500, 40, AssinaturaRelatorio()).withSize(7).align(Qt::AlignRight | Qt::AlignVCenter);
        f.addText(0, 60, 80, 40, QStringLiteral("Data:")).withSize(7);
        f.addSystem(80, 60, 200, 40, SystemData::Date).withSize(7);
        f.addSystem(300, 60, 200, 40, SystemData::Time).withSize(7);
        f.addText(largura - 300, 60, 140, 40, QStringLiteral("Página")).withSize(7).align(Qt::AlignRight | Qt::AlignVCenter);
        f.addSystem(largura - 150, 60, 150, 40, SystemData::PageNumber).withSize(7).align(Qt::AlignRight | Qt::AlignVCenter);
    }

    Report qr;
    MemoryRowSource& linhas() { return linhas_; }

private:
    static QStringList nomes(const std::vector<Coluna>& colunas)
    {
        QStringList n;
        for (const Coluna& c : colunas)
            n << c.campo;
        return n;
    }
    MemoryRowSource linhas_;
};

// Reads a grouped summary (DESCRICAO, QUANTIDADE, VALOR) into its layout;
// a document without a description counts under `semDescricao`.
void carregaResumo(LayoutResumo& r, const QString& sql, const platform::db::Params& p, const QString& semDescricao)
{
    for (platform::db::Rows q = platform::db::open(rcpTransacao(), sql, p); q; q.next()) {
        const QString d = q["DESCRICAO"].isNull() ? semDescricao : q["DESCRICAO"].asString();
        r.linhas().append({d, q["QUANTIDADE"].asInt64(), QVariant::fromValue(q["VALOR"].asDecimal())});
    }
}

QString nomeEmpresaParametros() { return reports::NomeEmpresaParametros(rcpTransacao()); }

// The listing layouts: the heading lines under the standard page header,
// the document line and its optional lines.
class LayoutListagem : public TfrmRelatorioPadrao {
public:
    LayoutListagem(const QString& nomeObjeto, const QString& titulo, const QString& sql, const platform::db::Params& p)
    {
        setObjectName(nomeObjeto);
        qr.title = titulo;
        QRLabel1->text = titulo;
        // Walked once, forward: memory stays flat however many documents come.
        linhas_ = platform::db::stream(rcpTransacao(), sql, p);
        fonte_ = std::make_unique<QueryRowSource>(linhas_.query());
        qr.source = fonte_.get();
        largura = qr.page.printableWidth();
        cab = &qr.addBand(BandKind::ColumnHeader, 210);
        cab->name = QStringLiteral("QRBandCabecalho");
        QRLabel8 = &cab->addText(0, 5, 300, 45, QString()).bold().withName(QStringLiteral("QRLabel8"));
        qrlNome = &cab->addText(310, 5, 900, 45, QString()).withName(QStringLiteral("qrlNome"));
        lblReferencia = &cab->addText(1230, 5, 380, 45, QStringLiteral("Data de Referência:")).bold();
        qrlDataReferencia = &cab->addText(1620, 5, largura - 1620, 45, QString()).withName(QStringLiteral("qrlDataReferencia"));
        qrlVencto = &cab->addText(0, 55, 1000, 45, QString()).bold().withName(QStringLiteral("qrlVencto"));
        QRLabel10 = &cab->addText(1050, 55, largura - 1050, 45, QString()).withName(QStringLiteral("QRLabel10"));
        cab->addLine(0, 150, largura, 0);
        Band& d = *DetailBand1;
        d.height = 50;
        d.addField(0, 0, 220, 45, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yyyy"));
        d.addField(230, 0, 320, 45, QStringLiteral("NO_DOCUMENTO"));
        d.addField(560, 0, 1000, 45, QStringLiteral("NM_PESQUISA"));
        d.addField(1570, 0, largura - 1570, 45, QStringLiteral("VL_BAIXA")).withMask(kMascaraValor).align(Qt::AlignRight | Qt::AlignVCenter);
    }

    void titulosColunas(const QString& pessoa, const QString& valor)
    {
        cab->addText(0, 160, 220, 45, QStringLiteral("Vencto")).bold();
        cab->addText(230, 160, 320, 45, QStringLiteral("Documento")).bold();
        cab->addText(560, 160, 1000, 45, pessoa).bold();
        cab->addText(1400, 160, largura - 1400, 45, valor).bold().align(Qt::AlignRight | Qt::AlignVCenter);
        cab->addLine(0, 207, largura, 0);
    }

    // A line under the document printed when `quando` says so.
    Band& linha(std::function<bool(const RowSource&)> quando, int altura = 45)
    {
        Band& b = qr.addChild(*DetailBand1, altura);
        b.beforePrint = [this, quando](Band&) { return quando(*fonte_); };
        return b;
    }

    int largura = 0;
    Band* cab = nullptr;
    Element* QRLabel8 = nullptr;
    Element* qrlNome = nullptr;
    Element* lblReferencia = nullptr;
    Element* qrlDataReferencia = nullptr;
    Element* qrlVencto = nullptr;
    Element* QRLabel10 = nullptr;
    std::vector<std::unique_ptr<LayoutResumo>> resumos;
    OpcoesImpressao op;

    bool vazio() { return linhas_.eof(); }

private:
    platform::db::Rows linhas_;
    std::unique_ptr<QueryRowSource> fonte_;
};

// The heading captions of a run.
void preencheCabecalho(LayoutListagem& l, const QString& rotuloEmpresa, const QString& empresa, const QString& nome,
                       const reports::FiltroRelatorioFinanceiro& f)
{
    l.QRLabel8->text = rotuloEmpresa + QLatin1Char(':');
    l.QRLabel1->text = nome;
    l.qr.title = nome;
    l.qrlNome->text = empresa;
    l.qrlVencto->text = reports::LegendaPeriodo(QStringLiteral("Vencimento de "), f.inicial, f.final);
    l.lblReferencia->visible = f.considerarReferencia;
    l.qrlDataReferencia->visible = f.considerarReferencia;
    l.qrlDataReferencia->text = f.considerarReferencia ? f.referencia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QVariant rcpData(const Query& q, const char* campo)
{
    const platform::db::Field f = q.fieldByName(QLatin1String(campo));
    if (f.isNull() || f.asDate() == platform::db::zeroDate())
        return QVariant();
    return f.asDate();
}
QVariant rcpTexto(const Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); }
QVariant rcpValor(const Query& q, const char* campo) { return QVariant::fromValue(q.fieldByName(QLatin1String(campo)).asDecimal()); }

QString rotuloEmpresa() { return NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")); }

}  // namespace

// --- the frame ---------------------------------------------------------------------------------

TfrmParRelFinanceiro::TfrmParRelFinanceiro(const QString& nomeRelatorio, QWidget* parent)
    : TfrmParametroRelatorio(parent), nomeRelatorioPadrao_(nomeRelatorio), tituloComposto_(nomeRelatorio)
{
    Label6 = new QLabel(areaParametros());
    Label6->setObjectName(QStringLiteral("Label6"));
    lkEmpresa = lookup("lkEmpresa", QStringLiteral("<Todas>"));
    lkCredor = lookup("lkCredor", QStringLiteral("<Todos>"));
    lkMotivo = lookup("lkMotivo", QStringLiteral("<Todos>"));
    lkCentro = lookup("lkCentro", QStringLiteral("<Todos>"));
    lkFormaPagto = lookup("lkFormaPagto", QStringLiteral("<Todas>"));
    lkContaCobranca = lookup("lkContaCobranca", QStringLiteral("<Todas>"));
    lkSituacaoCobranca = lookup("lkSituacaoCobranca", QStringLiteral("<Todas>"));
    dtInicial = data("dtInicial");
    dtFinal = data("dtFinal");
    dtReferencia = data("dtReferencia");
    ckbConsiderarDataReferencia = new QCheckBox(QStringLiteral("Considerar Data de Referência"), areaParametros());
    ckbConsiderarDataReferencia->setObjectName(QStringLiteral("ckbConsiderarDataReferencia"));
    MaskEdit1 = new QLineEdit(nomeRelatorio, areaParametros());
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(60);
    BitBtn2 = new QPushButton(Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    if (auto* botoes = qobject_cast<QHBoxLayout*>(btnConfirmar->parentWidget()->layout()->itemAt(1)->layout()))
        botoes->insertWidget(1, BitBtn2);
    btnConfirmar->setMinimumWidth(120);
    btnConfirmar->setMaximumWidth(200);
    connect(ckbConsiderarDataReferencia, &QCheckBox::toggled, dtReferencia, &QWidget::setEnabled);
    connect(lkCredor, qOverload<int>(&QComboBox::activated), this, [this] { shell::runGuarded([this] { edCredorExit(); }); });
}

TRelLookup* TfrmParRelFinanceiro::lookup(const char* nome, const QString& vazio)
{
    auto* c = new TRelLookup(areaParametros());
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(280);
    c->addItem(vazio, 0);
    return c;
}

QDateEdit* TfrmParRelFinanceiro::data(const char* nome)
{
    auto* d = new QDateEdit(areaParametros());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    // The minimum shows blank: no date.
    d->setMinimumDate(platform::db::zeroDate());
    d->setSpecialValueText(QStringLiteral(" "));
    d->setMinimumWidth(120);
    d->installEventFilter(this);
    return d;
}

TGradeIgnorarSituacoes::TGradeIgnorarSituacoes(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    setHorizontalHeaderLabels({QStringLiteral("Situação"), QStringLiteral("Ignorar")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);  // Tab leaves the grid; arrows move in it
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setColumnWidth(1, 70);
    setMinimumSize(300, 160);
    connect(this, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 1)
            alterna(linha);
    });
}

void TGradeIgnorarSituacoes::carrega(const std::vector<reports::ItemListaRelatorio>& situacoes)
{
    setRowCount(0);
    for (const reports::ItemListaRelatorio& situacao : situacoes) {
        const int linha = rowCount();
        insertRow(linha);
        auto* nome = new QTableWidgetItem(situacao.texto);
        nome->setData(Qt::UserRole, situacao.chave);
        setItem(linha, 0, nome);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        marca->setData(Qt::UserRole, QString());
        setItem(linha, 1, marca);
    }
    if (rowCount() > 0)
        setCurrentCell(0, 0);
}

void TGradeIgnorarSituacoes::alterna(int linha)
{
    QTableWidgetItem* marca = item(linha, 1);
    if (!marca)
        return;
    const bool ignorar = marca->data(Qt::UserRole).toString() != QLatin1String("S");
    marca->setData(Qt::UserRole, ignorar ? QStringLiteral("S") : QStringLiteral("N"));
    marca->setCheckState(ignorar ? Qt::Checked : Qt::Unchecked);
}

QList<int> TGradeIgnorarSituacoes::ignoradas() const
{
    QList<int> chaves;
    for (int i = 0; i < rowCount(); ++i)
        if (item(i, 1)->data(Qt::UserRole).toString() == QLatin1String("S"))
            chaves << item(i, 0)->data(Qt::UserRole).toInt();
    return chaves;
}

void TGradeIgnorarSituacoes::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (currentRow() >= 0)
            alterna(currentRow());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TfrmParRelFinanceiro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QDateEdit*>(watched)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
            focusNextPrevChild(tecla == Qt::Key_Tab);
            return true;
        }
    }
    return TfrmParametroRelatorio::eventFilter(watched, event);
}

bool TfrmParRelFinanceiro::dataEmBranco(const QDateEdit* edit) { return edit->date() <= platform::db::zeroDate(); }

void TfrmParRelFinanceiro::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    Label6->setText(rotuloEmpresa());
    using reports::ListaRelatorioFinanceiro;
    // Each list comes again at every activation: a company, person or
    // account registered meanwhile is offered on coming back.
    const auto enche = [this](QComboBox* c, ListaRelatorioFinanceiro lista) {
        listaReabertaNaAtivacao(c, [c, lista] {
            const int atual = c->currentData().toInt();
            while (c->count() > 1)
                c->removeItem(1);
            for (const reports::ItemListaRelatorio& item : reports::ItensListaRelatorio(rcpTransacao(), lista))
                c->addItem(item.texto, item.chave);
            const int i = c->findData(atual);
            c->setCurrentIndex(i < 0 ? 0 : i);
        });
    };
    enche(lkEmpresa, ListaRelatorioFinanceiro::Empresas);
    enche(lkCredor, ListaRelatorioFinanceiro::Pessoas);
    enche(lkMotivo, ListaRelatorioFinanceiro::Motivos);
    enche(lkCentro, ListaRelatorioFinanceiro::CentrosCusto);
    enche(lkFormaPagto, ListaRelatorioFinanceiro::FormasPagto);
    enche(lkContaCobranca, ListaRelatorioFinanceiro::Contas);
    enche(lkSituacaoCobranca, ListaRelatorioFinanceiro::SituacoesCobranca);
    dtInicial->setDate(dtInicial->minimumDate());
    dtFinal->setDate(shared::hoje());
    dtReferencia->setDate(shared::hoje());
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        btnConfirmar->setEnabled(TfrmCadastroPadrao::EstadoBotao(QString::number(menu->grupousuario), objectName(),
                                                                 QStringLiteral("btnConfirmar")));
}

void TfrmParRelFinanceiro::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa > 0)
        lkCredor->setKeyValue(escolha.pessoa);
}

void TfrmParRelFinanceiro::edCredorExit()
{
    const int id = lkCredor->currentData().toInt();
    if (id == 0)
        return;
    if (!reports::PessoaCadastrada(rcpTransacao(), id)) {
        platform::ui::showWarning(QStringLiteral("Cliente não Cadastrado"));
        lkCredor->setFocus();
    }
}

void TfrmParRelFinanceiro::preencheFiltro(reports::FiltroRelatorioFinanceiro& f) const
{
    f.inicial = dataEmBranco(dtInicial) ? QDate() : dtInicial->date();
    f.final = dtFinal->date();
    f.empresa = lkEmpresa->currentData().toInt();
    f.pessoa = lkCredor->currentData().toInt();
    f.motivo = lkMotivo->currentData().toInt();
    f.centro = lkCentro->currentData().toInt();
    f.formaPagto = lkFormaPagto->currentData().toInt();
    f.conta = lkContaCobranca->currentData().toInt();
    f.situacao = lkSituacaoCobranca->currentData().toInt();
    f.considerarReferencia = ckbConsiderarDataReferencia->isChecked();
    f.referencia = dtReferencia->date();
    f.restricao = reports::RestricaoRelatorioFinanceiro(shell::userDataRestrictions().restricaoFinanceira);
}

platform::ui::ReportPreview* TfrmParRelFinanceiro::previa(TfrmRelatorioPadrao* principal, const std::vector<Report*>& relatorios,
                                                          const QString& titulo)
{
    principal->IBQ_Parametros.close();
    principal->IBQ_Parametros.open();
    // The first page shows as soon as it is laid out; the rest follows
    // from the event loop while the user reads.
    auto paginas = std::make_unique<Pagination>(relatorios);
    paginas->document().title = titulo;
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), principal);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(titulo);
    // The layouts go with the preview that shows their pages.
    connect(preview, &QObject::destroyed, principal, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

void TfrmParRelFinanceiro::exportaPlanilha(const reports::SelecaoFinanceira& selecao, const std::vector<ColunaPlanilha>& colunas)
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
    // The notice goes when the export ends, however it ends.
    TfrmAguarde aguarde(this);
    aguarde.Mostra(QStringLiteral("Gerando a planilha..."));
    // The rows first: without any, nothing is written and nothing opened.
    platform::db::Rows linhas = platform::db::stream(rcpTransacao(), reports::SqlListagem(selecao), selecao.parametros);
    if (!linhas) {
        platform::ui::showInfo(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
        throw platform::SilentAbort();
    }
    const wb::CellFormat negrito{QString(), true};
    const wb::CellFormat formatoValor{wb::maskFormatCode(kMascaraValor)};
    try {
        wb::Writer livro(caminho);
        wb::Sheet& folha = livro.addSheet();
        for (size_t c = 0; c < colunas.size(); ++c)
            folha.writeText(0, int(c), colunas[c].titulo, negrito);
        int linha = 1;
        for (; linhas; linhas.next(), ++linha) {
            const Query& q = linhas.query();
            for (size_t c = 0; c < colunas.size(); ++c) {
                const QVariant v = colunas[c].valor(q);
                if (!v.isValid())
                    continue;
                switch (colunas[c].tipo) {
                case ColunaPlanilha::Data:
                    folha.writeDate(linha, int(c), v.toDate());
                    break;
                case ColunaPlanilha::Valor:
                    folha.writeDecimal(linha, int(c), v.value<platform::Decimal>(), formatoValor);
                    break;
                case ColunaPlanilha::Texto:
                    folha.writeText(linha, int(c), v.toString());
                    break;
                }
            }
        }
        folha.fitColumns();
        livro.close();
    } catch (const wb::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("Erro na geração do arquivo"));
        throw platform::SilentAbort();
    }
    shared::entregaPlanilha(caminho);
}

// --- payables ----------------------------------------------------------------------------------

TfrmParRelContasAPagar::TfrmParRelContasAPagar(QWidget* parent) : TfrmParRelFinanceiro(QStringLiteral("Contas a Pagar"), parent)
{
    setObjectName(QStringLiteral("frmParRelContasAPagar"));
    setWindowTitle(QStringLiteral("Relatório de Contas a Pagar"));
    btnConfirmar->setText(QStringLiteral("Gerar &Relatório"));
    BitBtn2->setText(QStringLiteral("&Gerar Planilha"));
    lkCredor->setObjectName(QStringLiteral("lkCredor"));
    auto* raiz = new QVBoxLayout(areaParametros());
    pc = new QTabWidget(areaParametros());
    pc->setObjectName(QStringLiteral("pc"));
    raiz->addWidget(pc);
    const auto aba = [this](const QString& titulo) {
        auto* w = new QWidget(pc);
        pc->addTab(w, titulo);
        auto* g = new QGridLayout(w);
        g->setColumnStretch(3, 1);
        return g;
    };
    const auto rotulo = [this](const QString& texto, QWidget* buddy) {
        auto* l = new QLabel(texto, areaParametros());
        l->setBuddy(buddy);
        return l;
    };
    const auto caixa = [this](const char* nome, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, areaParametros());
        c->setObjectName(QLatin1String(nome));
        c->setChecked(marcada);
        return c;
    };

    QGridLayout* g1 = aba(QStringLiteral("1. Parâmetros Gerais"));
    g1->addWidget(rotulo(QStringLiteral("&Vencimento de "), dtInicial), 0, 0);
    g1->addWidget(dtInicial, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("a"), areaParametros()), 0, 2);
    g1->addWidget(dtFinal, 0, 3, Qt::AlignLeft);
    g1->setRowStretch(1, 1);

    QGridLayout* g2 = aba(QStringLiteral("2. Pessoas"));
    Label6->setBuddy(lkEmpresa);
    g2->addWidget(Label6, 0, 0);
    g2->addWidget(lkEmpresa, 0, 1, 1, 3);
    g2->addWidget(rotulo(QStringLiteral("&Credor"), lkCredor), 1, 0);
    g2->addWidget(lkCredor, 1, 1, 1, 3);
    g2->setRowStretch(2, 1);

    QGridLayout* g3 = aba(QStringLiteral("3. Tipo de Operação"));
    g3->addWidget(rotulo(QStringLiteral("&Motivo do Movimento"), lkMotivo), 0, 0);
    g3->addWidget(lkMotivo, 0, 1, 1, 3);
    g3->addWidget(rotulo(QStringLiteral("C&entro de Custo"), lkCentro), 1, 0);
    g3->addWidget(lkCentro, 1, 1, 1, 3);
    g3->addWidget(rotulo(QStringLiteral("Forma de &Pagto"), lkFormaPagto), 2, 0);
    g3->addWidget(lkFormaPagto, 2, 1, 1, 3);
    g3->addWidget(rotulo(QStringLiteral("Co&nta para Cobrança"), lkContaCobranca), 3, 0);
    g3->addWidget(lkContaCobranca, 3, 1, 1, 3);
    g3->addWidget(rotulo(QStringLiteral("S&ituação da Cobrança"), lkSituacaoCobranca), 4, 0);
    g3->addWidget(lkSituacaoCobranca, 4, 1, 1, 3);
    auto* tipos = new QGroupBox(QStringLiteral("Tipos de Movimento Financeiro"), areaParametros());
    auto* lt = new QHBoxLayout(tipos);
    ckbPagto = caixa("ckbPagto", QStringLiteral("Pagamento"), true);
    ckbPagtoConfirmar = caixa("ckbPagtoConfirmar", QStringLiteral("Pagtos a Confirmar"), false);
    ckbPagtoSemMov = caixa("ckbPagtoSemMov", QStringLiteral("Pagtos s/Movimento"), false);
    lt->addWidget(ckbPagto);
    lt->addWidget(ckbPagtoConfirmar);
    lt->addWidget(ckbPagtoSemMov);
    g3->addWidget(tipos, 5, 0, 1, 4);

    QGridLayout* g4 = aba(QStringLiteral("4. Conteúdo"));
    chkInformacoes = caixa("chkInformacoes", QStringLiteral("Mostrar Informações Complementares"), false);
    chkContato = caixa("chkContato", QStringLiteral("Mostrar Informações para Contato"), false);
    chkHistorico = caixa("chkHistorico", QStringLiteral("Mostrar Histórico"), false);
    chkMotivo = caixa("chkMotivo", QStringLiteral("Mostrar Motivo do Movimento"), false);
    ckbImprimirFormaPagto = caixa("ckbImprimirFormaPagto", QStringLiteral("Mostrar Forma de Pagto e Conta Débito"), false);
    ckbValorPrincipalDedAcres = caixa("ckbValorPrincipalDedAcres", QStringLiteral("Mostrar Valor Principal, Deduções e Acréscimos"), false);
    int l = 0;
    for (QCheckBox* c : {chkInformacoes, chkContato, chkHistorico, chkMotivo, ckbImprimirFormaPagto, ckbValorPrincipalDedAcres})
        g4->addWidget(c, l++, 0, 1, 4);
    g4->setRowStretch(l, 1);

    QGridLayout* g5 = aba(QStringLiteral("5. Outras Opções"));
    g5->addWidget(rotulo(QStringLiteral("N&ome do Relatório:"), MaskEdit1), 0, 0);
    g5->addWidget(MaskEdit1, 0, 1, 1, 3);
    g5->addWidget(ckbConsiderarDataReferencia, 1, 0, 1, 2);
    g5->addWidget(dtReferencia, 1, 2, 1, 2, Qt::AlignLeft);
    ckbDocDataLimite = caixa("ckbDocDataLimite",
                             QStringLiteral("Incluir documentos com Data Limite p/ Pagto dentro do período de vencto"), false);
    g5->addWidget(ckbDocDataLimite, 2, 0, 1, 4);
    g5->setRowStretch(3, 1);

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    resize(640, 340);
}

void TfrmParRelContasAPagar::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    pc->setCurrentIndex(0);
    // The reference date stays enabled at opening, the box unticked.
    ckbConsiderarDataReferencia->setChecked(false);
    dtReferencia->setEnabled(true);
}

reports::OpcoesContasAPagar TfrmParRelContasAPagar::opcoes() const
{
    reports::OpcoesContasAPagar o;
    preencheFiltro(o);
    o.pagto = ckbPagto->isChecked();
    o.pagtoConfirmar = ckbPagtoConfirmar->isChecked();
    o.pagtoSemMov = ckbPagtoSemMov->isChecked();
    o.docDataLimite = ckbDocDataLimite->isChecked();
    return o;
}

platform::ui::ReportPreview* TfrmParRelContasAPagar::BitBtn1Click()
{
    const reports::OpcoesContasAPagar o = opcoes();
    if (const QString erro = reports::ValidaContasAPagar(o); !erro.isEmpty()) {
        platform::ui::showWarning(erro);
        return nullptr;
    }
    const reports::SelecaoFinanceira s = reports::SelecaoContasAPagar(o);
    auto l = std::make_unique<LayoutListagem>(QStringLiteral("frmRelatorioContasAPagar"), MaskEdit1->text(),
                                              reports::SqlListagem(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kRcpSemDados);
        return nullptr;
    }
    preencheCabecalho(*l, Label6->text(), lkEmpresa->currentText(), MaskEdit1->text(), o);
    l->titulosColunas(QStringLiteral("Credor "), QStringLiteral("Valor a Pagar"));
    OpcoesImpressao op;
    op.historico = chkHistorico->isChecked();
    op.motivo = chkMotivo->isChecked();
    op.informacoes = chkInformacoes->isChecked();
    op.contato = chkContato->isChecked();
    op.formaPagto = ckbImprimirFormaPagto->isChecked();
    op.valores = ckbValorPrincipalDedAcres->isChecked();
    op.dataLimite = ckbDocDataLimite->isChecked();
    const int w = l->largura;
    if (op.dataLimite) {
        Band& b = l->linha([](const RowSource& r) {
            const QDate d = r.value(QStringLiteral("DT_LIMITE_PAGTO")).toDate();
            return d.isValid() && d > platform::db::zeroDate();
        });
        b.name = QStringLiteral("ChildBand7");
        b.addText(230, 0, 420, 45, QStringLiteral("Data Limite p/ Pagto:")).bold();
        b.addField(660, 0, 250, 45, QStringLiteral("DT_LIMITE_PAGTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    }
    if (op.valores) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand6");
        int x = 0;
        for (const auto& [rotulo, campo] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("Valor Principal:"), QStringLiteral("VL_DOCUMENTO")},
                 {QStringLiteral("Deduções:"), QStringLiteral("VL_DEDUCOES")},
                 {QStringLiteral("Multa:"), QStringLiteral("VL_MULTA")},
                 {QStringLiteral("Juros:"), QStringLiteral("VL_JUROS")},
                 {QStringLiteral("Outros Acrésc.:"), QStringLiteral("VL_ACRESCIMO")}}) {
            b.addText(x, 0, 200, 45, rotulo).bold().withSize(7);
            b.addField(x + 200, 0, 170, 45, campo).withMask(kMascaraValor).withSize(7).align(Qt::AlignRight | Qt::AlignVCenter);
            x += 380;
        }
    }
    if (op.historico) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand1");
        b.addText(230, 0, 200, 45, QStringLiteral("Histórico:")).bold();
        b.addField(440, 0, w - 440, 45, QStringLiteral("DS_HISTORICO")).wrap();
    }
    if (op.motivo) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand2");
        b.addText(230, 0, 420, 45, QStringLiteral("Motivo do Movimento:")).bold();
        b.addField(660, 0, w - 660, 45, QStringLiteral("DS_MOTIVO_FINANC"));
    }
    if (op.formaPagto) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand4");
        b.addText(230, 0, 300, 45, QStringLiteral("Forma de Pagto:")).bold();
        b.addField(540, 0, 500, 45, QStringLiteral("DS_TP_PAGTO"));
        b.addText(1060, 0, 260, 45, QStringLiteral("Conta Débito:")).bold();
        b.addField(1330, 0, w - 1330, 45, QStringLiteral("NM_CONTA"));
    }
    if (op.informacoes) {
        Band& b = l->linha([](const RowSource& r) { return rcpTemTexto(r, "DS_OBSERVACAO"); });
        b.name = QStringLiteral("ChildBand3");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold();
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap().withName(QStringLiteral("QRMemo1"));
        b.height = 90;
    }
    if (op.contato) {
        Band& b = l->linha([](const RowSource& r) { return r.value(QStringLiteral("ID_CONTATO_PESSOA")).toInt() != 0; });
        b.name = QStringLiteral("ChildBand5");
        b.addText(230, 0, 100, 45, QStringLiteral("Fone:")).bold();
        b.addField(330, 0, 280, 45, QStringLiteral("NO_FONE"));
        b.addText(620, 0, 390, 45, QStringLiteral("Pessoa para Contato:")).bold();
        b.addField(1010, 0, 400, 45, QStringLiteral("NM_CONTATO"));
        b.addText(1420, 0, 140, 45, QStringLiteral("E-mail:")).bold();
        b.addField(1560, 0, w - 1560, 45, QStringLiteral("NM_E_MAIL"));
    }

    const QString empresa = nomeEmpresaParametros();
    using C = LayoutResumo::Coluna;
    auto motivo = std::make_unique<LayoutResumo>(
        QStringLiteral("RESUMO POR MOTIVO DE PAGAMENTO"),
        std::vector<C>{{QStringLiteral("Motivo"), QStringLiteral("DESCRICAO"), 1100, false, false},
                       {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 300, false, true},
                       {QStringLiteral("Valor a Pagar"), QStringLiteral("VALOR"), 500, true, false}},
        true, empresa);
    carregaResumo(*motivo, reports::SqlResumoMotivo(s), s.parametros, QStringLiteral(" Não Informado"));
    auto forma = std::make_unique<LayoutResumo>(
        QStringLiteral("RESUMO POR FORMA DE PAGAMENTO"),
        std::vector<C>{{QStringLiteral("Forma de Pagamento"), QStringLiteral("DESCRICAO"), 1100, false, false},
                       {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 300, false, true},
                       {QStringLiteral("Valor a Pagar"), QStringLiteral("VALOR"), 500, true, false}},
        true, empresa);
    carregaResumo(*forma, reports::SqlResumoFormaPagto(s), s.parametros, QStringLiteral(" Não Informada"));
    std::vector<Report*> relatorios{&l->qr, &motivo->qr, &forma->qr};
    l->resumos.push_back(std::move(motivo));
    l->resumos.push_back(std::move(forma));
    if (op.valores) {
        std::vector<C> cols;
        for (const auto& [t, campo] : std::vector<std::pair<const char*, const char*>>{
                 {"Valor Principal", "VL_DOCUMENTO"}, {"Deduções", "VL_DEDUCOES"}, {"Multa", "VL_MULTA"},
                 {"Juros", "VL_JUROS"}, {"Outros Acrésc.", "VL_ACRESCIMO"}, {"Valor a Pagar", "VL_BAIXA"}})
            cols.push_back({QString::fromUtf8(t), QLatin1String(campo), 316, true, false});
        auto valores = std::make_unique<LayoutResumo>(QStringLiteral("RESUMO DOS VALORES"), cols, false, empresa);
        platform::db::Rows q = platform::db::open(rcpTransacao(), reports::SqlResumoValores(s), s.parametros);
        std::vector<QVariant> linha;
        for (const C& c : cols)
            linha.push_back(QVariant::fromValue(q[c.campo].asDecimal()));
        valores->linhas().append(std::move(linha));
        relatorios.push_back(&valores->qr);
        l->resumos.push_back(std::move(valores));
    }
    return previa(l.release(), relatorios, QStringLiteral("Contas a Pagar"));
}

void TfrmParRelContasAPagar::BitBtn2Click()
{
    const reports::OpcoesContasAPagar o = opcoes();
    if (const QString erro = reports::ValidaContasAPagar(o); !erro.isEmpty()) {
        platform::ui::showWarning(erro);
        return;
    }
    using C = ColunaPlanilha;
    std::vector<C> colunas{{QStringLiteral("Vencimento"), C::Data, [](const Query& q) { return rcpData(q, "DT_VENCTO"); }}};
    if (ckbDocDataLimite->isChecked())
        colunas.push_back({QStringLiteral("Limite p/ Pagto"), C::Data, [](const Query& q) { return rcpData(q, "DT_LIMITE_PAGTO"); }});
    colunas.push_back({QStringLiteral("Documento"), C::Texto, [](const Query& q) { return rcpTexto(q, "NO_DOCUMENTO"); }});
    colunas.push_back({QStringLiteral("Credor"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_PESQUISA"); }});
    colunas.push_back({QStringLiteral("Valor a Pagar"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_BAIXA"); }});
    if (ckbValorPrincipalDedAcres->isChecked()) {
        colunas.push_back({QStringLiteral("Valor Principal"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_DOCUMENTO"); }});
        colunas.push_back({QStringLiteral("Total Deduções"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_DEDUCOES"); }});
        colunas.push_back({QStringLiteral("Valor Multa"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_MULTA"); }});
        colunas.push_back({QStringLiteral("Valor Juros"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_JUROS"); }});
        colunas.push_back({QStringLiteral("Outros Acréscimos"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_ACRESCIMO"); }});
    }
    if (chkHistorico->isChecked())
        colunas.push_back({QStringLiteral("Historico"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_HISTORICO"); }});
    if (chkMotivo->isChecked())
        colunas.push_back({QStringLiteral("Motivo"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_MOTIVO_FINANC"); }});
    if (ckbImprimirFormaPagto->isChecked()) {
        colunas.push_back({QStringLiteral("Forma de Pagto"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_TP_PAGTO"); }});
        colunas.push_back({QStringLiteral("Conta Débito"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_CONTA"); }});
    }
    if (chkContato->isChecked()) {
        colunas.push_back({QStringLiteral("Fone"), C::Texto, [](const Query& q) { return rcpTexto(q, "NO_FONE"); }});
        colunas.push_back({QStringLiteral("Pessoa de Contato"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_CONTATO"); }});
        colunas.push_back({QStringLiteral("E-mail de Contato"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_E_MAIL"); }});
    }
    if (chkInformacoes->isChecked())
        colunas.push_back({QStringLiteral("Informações Complementares"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_OBSERVACAO"); }});
    exportaPlanilha(reports::SelecaoContasAPagar(o), colunas);
}

// --- receivables -------------------------------------------------------------------------------

TfrmParRelContasAReceber::TfrmParRelContasAReceber(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Contas a Receber"), parent)
{
    setObjectName(QStringLiteral("frmParRelContasAReceber"));
    setWindowTitle(QStringLiteral("Relatório de Contas a Receber"));
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    BitBtn2->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    ckbConsiderarDataReferencia->setObjectName(QStringLiteral("cbkDataReferencia"));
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
    g->addWidget(rotulo(QStringLiteral("&Vencimento de "), dtInicial), 0, 0);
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
    campo(QStringLiteral("&Devedor"), lkCredor);
    Label6->setBuddy(lkEmpresa);
    g->addWidget(Label6, l, 0);
    g->addWidget(lkEmpresa, l++, 1);
    campo(QStringLiteral("Situação da Co&brança"), lkSituacaoCobranca);
    campo(QStringLiteral("Co&nta para Cobrança"), lkContaCobranca);
    campo(QStringLiteral("Forma de &Pagto"), lkFormaPagto);
    campo(QStringLiteral("N&ome do Relatório:"), MaskEdit1);
    auto* ref = new QHBoxLayout;
    ref->addWidget(ckbConsiderarDataReferencia);
    ref->addWidget(dtReferencia);
    ref->addStretch(1);
    g->addLayout(ref, l++, 0, 1, 2);

    auto* direita = new QVBoxLayout;
    auto* lbGrade = new QLabel(QStringLiteral("Ignora&r as Situações de Cobrança Marcadas"), areaParametros());
    DBGrid1 = new TGradeIgnorarSituacoes(areaParametros());
    lbGrade->setBuddy(DBGrid1);
    direita->addWidget(lbGrade);
    direita->addWidget(DBGrid1, 1);
    ckbMostrarRecebto = caixa("ckbMostrarRecebto", QStringLiteral("Imprimir Recebtos a Confirmar"));
    chkHistorico = caixa("chkHistorico", QStringLiteral("Imprimir Histórico"));
    chkMotivo = caixa("chkMotivo", QStringLiteral("Imprimir Motivo do Movimento"));
    ckbContaCobranca = caixa("ckbContaCobranca", QStringLiteral("Imprimir informações para Cobrança"));
    ckbSituacaoCobranca = caixa("ckbSituacaoCobranca", QStringLiteral("Imprimir Situação da Cobrança"));
    chkInformacoes = caixa("chkInformacoes", QStringLiteral("Imprimir as Informações Complementares"));
    chkContato = caixa("chkContato", QStringLiteral("Imprimir Informações para Contato"));
    ckbEnderecoCobranca = caixa("ckbEnderecoCobranca", QStringLiteral("Imprimir Endereço de Cobrança"));
    for (QCheckBox* c : {ckbMostrarRecebto, chkHistorico, chkMotivo, ckbContaCobranca, ckbSituacaoCobranca, chkInformacoes,
                         chkContato, ckbEnderecoCobranca})
        direita->addWidget(c);
    g->addLayout(direita, 0, 2, l + 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(l, 1);

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn2Click(); }); });
    resize(900, 480);
}

void TfrmParRelContasAReceber::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    ckbConsiderarDataReferencia->setChecked(false);
    dtReferencia->setEnabled(false);
    DBGrid1->carrega(reports::ItensListaRelatorio(rcpTransacao(), reports::ListaRelatorioFinanceiro::SituacoesCobranca));
}

reports::OpcoesContasAReceber TfrmParRelContasAReceber::opcoes() const
{
    reports::OpcoesContasAReceber o;
    preencheFiltro(o);
    o.mostrarRecebto = ckbMostrarRecebto->isChecked();
    o.ignorar = DBGrid1->ignoradas();
    return o;
}

platform::ui::ReportPreview* TfrmParRelContasAReceber::BitBtn1Click()
{
    const reports::OpcoesContasAReceber o = opcoes();
    const reports::SelecaoFinanceira s = reports::SelecaoContasAReceber(o);
    auto l = std::make_unique<LayoutListagem>(QStringLiteral("frmRelatorioContasAReceber"), MaskEdit1->text(),
                                              reports::SqlListagem(s), s.parametros);
    if (l->vazio()) {
        platform::ui::showInfo(kRcpSemDados);
        return nullptr;
    }
    preencheCabecalho(*l, Label6->text(), lkEmpresa->currentText(), MaskEdit1->text(), o);
    l->QRLabel10->text = o.mostrarRecebto ? QStringLiteral("Incluindo Recebtos a Confirmar") : QString();
    l->titulosColunas(QStringLiteral("Devedor"), QStringLiteral("Valor"));
    const int w = l->largura;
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
    if (ckbContaCobranca->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand6");
        b.addText(230, 0, 300, 45, QStringLiteral("Forma de Pagto:")).bold();
        b.addField(530, 0, 400, 45, QStringLiteral("DS_TP_PAGTO"));
        b.addText(940, 0, 120, 45, QStringLiteral("Conta:")).bold();
        b.addField(1060, 0, 380, 45, QStringLiteral("NM_CONTA"));
        b.addText(1450, 0, 280, 45, QStringLiteral("Doc. Cobrança:")).bold();
        b.addField(1730, 0, w - 1730, 45, QStringLiteral("NO_DOC_COBRANCA"));
    }
    if (ckbSituacaoCobranca->isChecked()) {
        Band& b = l->linha([](const RowSource&) { return true; });
        b.name = QStringLiteral("ChildBand3");
        b.addText(230, 0, 400, 45, QStringLiteral("Situação da Cobrança:")).bold();
        b.addField(640, 0, 700, 45, QStringLiteral("DS_SITUACAO_COBRANCA"));
        b.addText(1350, 0, 100, 45, QStringLiteral("Data:")).bold();
        b.addField(1450, 0, 250, 45, QStringLiteral("DT_SITUACAO_COBRANCA")).withMask(QStringLiteral("dd/mm/yy"));
    }
    if (chkInformacoes->isChecked()) {
        Band& b = l->linha([](const RowSource& r) { return rcpTemTexto(r, "DS_OBSERVACAO"); }, 90);
        b.name = QStringLiteral("ChildBand4");
        b.addText(230, 0, w - 230, 45, QStringLiteral("Informações Complementares:")).bold().withName(QStringLiteral("QRLabel11"));
        b.addField(230, 45, w - 230, 45, QStringLiteral("DS_OBSERVACAO")).wrap().withName(QStringLiteral("QRMemo1"));
    }
    if (chkContato->isChecked()) {
        Band& b = l->linha([](const RowSource& r) { return r.value(QStringLiteral("ID_CONTATO_PESSOA")).toInt() != 0; });
        b.name = QStringLiteral("ChildBand5");
        b.addText(230, 0, 100, 45, QStringLiteral("Fone:")).bold();
        b.addField(330, 0, 300, 45, QStringLiteral("NO_FONE"));
        b.addText(640, 0, 180, 45, QStringLiteral(" Contato:")).bold();
        b.addField(820, 0, 500, 45, QStringLiteral("NM_CONTATO"));
        b.addText(1330, 0, 130, 45, QStringLiteral("Email:")).bold();
        b.addField(1460, 0, w - 1460, 45, QStringLiteral("NM_E_MAIL"));
    }
    if (ckbEnderecoCobranca->isChecked()) {
        Band& b = l->linha([](const RowSource& r) { return r.value(QStringLiteral("ID_END_PESSOA")).toInt() != 0; });
        b.name = QStringLiteral("ChildBand7");
        b.addText(230, 0, 200, 45, QStringLiteral("Endereço:")).bold();
        b.addExpression(440, 0, w - 440, 45, [](const Context& c) -> QVariant {
             const RowSource& r = c.row();
             const auto t = [&r](const char* campo) { return r.text(QLatin1String(campo)); };
             return reports::LinhaEndereco(t("NM_LOGRADOURO"), t("DS_NUMERO"), t("DS_COMPLEMENTO"), t("NM_BAIRRO"), t("NM_CIDADE"),
                                           t("SG_ESTADO"), t("NO_CEP"));
         }).wrap().withName(QStringLiteral("qrlEndereco"));
    }
    using C = LayoutResumo::Coluna;
    auto resumo = std::make_unique<LayoutResumo>(
        QStringLiteral("RESUMO POR SITUAÇÂO DE COBRANÇA"),
        std::vector<C>{{QStringLiteral("Situação"), QStringLiteral("DESCRICAO"), 1100, false, false},
                       {QStringLiteral("Qtde."), QStringLiteral("QUANTIDADE"), 300, false, true},
                       {QStringLiteral("Valor"), QStringLiteral("VALOR"), 500, true, false}},
        true, nomeEmpresaParametros());
    carregaResumo(*resumo, reports::SqlResumoSituacao(s), s.parametros, QStringLiteral(" Não Informada"));
    std::vector<Report*> relatorios{&l->qr, &resumo->qr};
    l->resumos.push_back(std::move(resumo));
    return previa(l.release(), relatorios, QStringLiteral("Contas a Receber"));
}

void TfrmParRelContasAReceber::BitBtn2Click()
{
    using C = ColunaPlanilha;
    std::vector<C> colunas{
        {QStringLiteral("Vencimento"), C::Data, [](const Query& q) { return rcpData(q, "DT_VENCTO"); }},
        {QStringLiteral("Documento"), C::Texto, [](const Query& q) { return rcpTexto(q, "NO_DOCUMENTO"); }},
        {QStringLiteral("Devedor"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_PESQUISA"); }},
        {QStringLiteral("Valor"), C::Valor, [](const Query& q) { return rcpValor(q, "VL_BAIXA"); }},
    };
    if (chkHistorico->isChecked())
        colunas.push_back({QStringLiteral("Historico"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_HISTORICO"); }});
    if (chkMotivo->isChecked())
        colunas.push_back({QStringLiteral("Motivo"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_MOTIVO_FINANC"); }});
    if (ckbContaCobranca->isChecked()) {
        colunas.push_back({QStringLiteral("Forma de Pagto"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_TP_PAGTO"); }});
        colunas.push_back({QStringLiteral("Conta"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_CONTA"); }});
        colunas.push_back({QStringLiteral("Doc. Cobrança"), C::Texto, [](const Query& q) { return rcpTexto(q, "NO_DOC_COBRANCA"); }});
    }
    if (ckbSituacaoCobranca->isChecked()) {
        colunas.push_back({QStringLiteral("Situação de Cobrança"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_SITUACAO_COBRANCA"); }});
        colunas.push_back({QStringLiteral("Data Situação"), C::Data, [](const Query& q) { return rcpData(q, "DT_SITUACAO_COBRANCA"); }});
    }
    if (chkContato->isChecked()) {
        colunas.push_back({QStringLiteral("Fone"), C::Texto, [](const Query& q) { return rcpTexto(q, "NO_FONE"); }});
        colunas.push_back({QStringLiteral("Contato"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_CONTATO"); }});
        colunas.push_back({QStringLiteral("E-mail"), C::Texto, [](const Query& q) { return rcpTexto(q, "NM_E_MAIL"); }});
    }
    if (ckbEnderecoCobranca->isChecked())
        colunas.push_back({QStringLiteral("Endereço"), C::Texto, [](const Query& q) -> QVariant {
                               if (q.fieldByName(QStringLiteral("ID_END_PESSOA")).isNull())
                                   return QVariant();
                               const auto t = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); };
                               return reports::LinhaEndereco(t("NM_LOGRADOURO"), t("DS_NUMERO"), t("DS_COMPLEMENTO"), t("NM_BAIRRO"),
                                                             t("NM_CIDADE"), t("SG_ESTADO"), t("NO_CEP"));
                           }});
    if (chkInformacoes->isChecked())
        colunas.push_back({QStringLiteral("Informações Complementares"), C::Texto, [](const Query& q) { return rcpTexto(q, "DS_OBSERVACAO"); }});
    exportaPlanilha(reports::SelecaoContasAReceber(opcoes()), colunas);
}

namespace reports::forms {

void installRelContasPagarReceber()
{
    shell::registerForm(QStringLiteral("TfrmParRelContasAPagar"), [](QWidget* parent) -> QWidget* { return new TfrmParRelContasAPagar(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelContasAReceber"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelContasAReceber(parent); });
    for (const char* nome : {"frmParRelContasAPagar", "frmParRelContasAReceber"})
        shell::forms::RegistraVerificacaoPessoa(QLatin1String(nome), [](QWidget* tela) {
            if (auto* d = qobject_cast<TfrmParRelFinanceiro*>(tela))
                shell::runGuarded([d] { d->edCredorExit(); });
        });
}

}  // namespace reports::forms
