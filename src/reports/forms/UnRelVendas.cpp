/*
 * Builds the sales reports: eight parameter forms that share one base, and one generic layout
 * drawn from a description of columns, groups and totals. A confirm handler first calls filtro(),
 * then queries the rows, and returns null with a message when there are none. Otherwise it fills a
 * Descricao, hands it to mostra() for the layout, appends the rows to fonte() and calls Preview().
 * The order matters because filtro() stores the user and seller restriction that mostra() prints,
 * and the rows must be in place before pagination reads them. Each form differs in its filters,
 * its query grouping and its Descricao, while all drawing stays in the layout constructor.
 */
#include "reports/forms/UnRelVendas.h"
#include "reports/forms/RestricaoRelatorio.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/UnErroSistema.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vds = reports::vendas;
using platform::Decimal;
using platform::report::BandKind;
using platform::report::Context;
using platform::report::SystemData;

namespace {

const QString kMascaraVds = QStringLiteral("###,###,##0.00");
const QString kSemDadosVds = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");

QString dataVds(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// A figure of the current row as a Decimal.
Decimal campoVds(const Context& ctx, const char* campo) { return ctx.row().decimal(QLatin1String(campo)); }

// Wraps a Decimal as a QVariant, the form in which row values and column expressions hand figures
// to the report. Keeping the Decimal instead of a formatted string leaves the formatting to the
// mask of the column that prints it.
QVariant dvVds(Decimal d) { return QVariant::fromValue(d); }

}  // namespace

// --- the layout ---------------------------------------------------------------------------------

TfrmRelatorioVendas::TfrmRelatorioVendas(Descricao d, QObject* parent) : QObject(parent), d_(std::move(d)), fonte_(d_.campos)
{
    // The job title names the preview window and the document, while the page header prints
    // titulo. Leaving tituloJob empty makes both the same.
    qr.title = d_.tituloJob.isEmpty() ? d_.titulo : d_.tituloJob;
    qr.source = &fonte_;
    qr.baseFont = QFont(QStringLiteral("Arial"), 8);
    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Filters print two per row and notes one per row, so the filter count is halved rounding up:
    // 3 filters give (3 + 1) / 2 = 2 rows, and 2 notes bring the total to 4. The header height and
    // the closing rule both depend on this number.
    const int linhasFiltro = (int(d_.filtros.size()) + 1) / 2 + int(d_.notas.size());

    // The fixed part takes 180 and each filter or note row adds 45, so 4 rows give a band of 360.
    // The same 45 step is used for the row positions below and has to change together with them.
    auto& cab = qr.addBand(BandKind::PageHeader, 180 + linhasFiltro * 45);
    const QImage logo = QImage::fromData(d_.parametros.logo);
    // Empty or undecodable logo bytes give a null QImage. The image is then left out, and the
    // texts keep their place at x = 320 with or without it.
    if (!logo.isNull()) {
        auto& img = cab.addImage(0, 0, 300, 160);
        img.image = logo;
        img.fit = platform::report::ImageFit::KeepAspect;
    }
    cab.addText(320, 0, w - 720, 40, d_.parametros.nomeEmpresa).bold();
    cab.addSystem(w - 400, 0, 400, 40, SystemData::PageOfCount).align(direita);
    cab.addText(320, 50, w - 320, 60, d_.titulo).withSize(12).bold().align(Qt::AlignCenter);
    cab.addText(320, 120, w - 320, 40, d_.periodo).align(Qt::AlignCenter);
    // Even indexes go to the left half and odd ones to the right half. Index 3, for example, lands
    // at x = w / 2 and y = 175 + 1 * 45 = 220. The label takes 400 and the value starts 10 after
    // it.
    for (int i = 0; i < int(d_.filtros.size()); ++i) {
        const int x = (i % 2) * (w / 2), y = 175 + (i / 2) * 45;
        cab.addText(x, y, 400, 40, d_.filtros[size_t(i)].first).bold();
        cab.addText(x + 410, y, w / 2 - 420, 40, d_.filtros[size_t(i)].second);
    }
    // Notes start on the row below the last filter row and use the full width. With 3 filters the
    // first note sits at 175 + 2 * 45 = 265.
    for (int i = 0; i < int(d_.notas.size()); ++i)
        cab.addText(0, 175 + ((int(d_.filtros.size()) + 1) / 2 + i) * 45, w, 40, d_.notas[i]);
    cab.addLine(0, 175 + linhasFiltro * 45, w, 0);

    // Left edge of each column, as the running sum of the widths before it. Widths 260, 880, 300
    // and 340 give 0, 260, 1140 and 1440. Headings, details, group totals and report totals all
    // index this vector, so they stay aligned; nothing here checks the sum against the printable
    // width.
    std::vector<int> xs;
    int x = 0;
    for (const Coluna& c : d_.colunas) {
        xs.push_back(x);
        x += c.largura;
    }
    // Draws the column headings and the rule under them at a given height. It is shared by the
    // plain column header and the group header, which place it at different offsets. Elements are
    // 10 narrower than their column, which leaves a gap between neighbours.
    auto titulos = [&](platform::report::Band& b, int y) {
        for (size_t i = 0; i < d_.colunas.size(); ++i) {
            auto& e = b.addText(xs[i], y, d_.colunas[i].largura - 10, 40, d_.colunas[i].titulo).bold();
            if (d_.colunas[i].numero)
                e.align(direita);
        }
        b.addLine(0, y + 43, w, 0);
    };
    // Without a group field the headings go into a column header band. With one they move into the
    // group header, below the group's own title, and no column header band is created.
    if (d_.campoGrupo.isEmpty()) {
        titulos(qr.addBand(BandKind::ColumnHeader, 50), 3);
    } else {
        // The footer holds one line of totals in 55. The optional extra line is printed at y = 55
        // with a height of 40, so it ends at 95 and needs the taller footer of 100.
        auto& g = qr.addGroup(d_.campoGrupo, 100, d_.rodapeGrupoExtra ? 100 : 55);
        // The column headings live in this header, so it has to be repeated for a group that runs
        // over a page; otherwise the continued rows would have no headings.
        g.repeatHeader = true;
        g.header->addExpression(0, 5, w, 40, d_.cabecalhoGrupo).bold();
        titulos(*g.header, 52);
        g.footer->addLine(0, 2, w, 0);
        // The label spans the first two columns, ending 10 before the third. With widths of 700
        // and 200 it ends at 890 and the third column starts at 900. A group total placed in one
        // of the first two columns would share that space with the label.
        if (d_.rotuloRodapeGrupo)
            g.footer->addExpression(0, 8, xs.size() > 1 ? xs[1] + d_.colunas[1].largura - 10 : 600, 40, d_.rotuloRodapeGrupo).bold();
        // A column has a group total only when its rodapeGrupo is set; a null function leaves the
        // cell empty. The total uses the same mask as the detail figures above it.
        for (size_t i = 0; i < d_.colunas.size(); ++i)
            if (d_.colunas[i].rodapeGrupo)
                g.footer->addExpression(xs[i], 8, d_.colunas[i].largura - 10, 40, d_.colunas[i].rodapeGrupo)
                    .withMask(d_.colunas[i].mascara)
                    .align(direita)
                    .bold();
        if (d_.rodapeGrupoExtra)
            g.footer->addExpression(0, 55, w, 40, d_.rodapeGrupoExtra).bold();
    }

    // The detail cell is computed by the column's detalhe function when there is one, and
    // otherwise read from the row field named by campo. A column created with an empty campo
    // therefore has to set detalhe.
    auto& detalhe = qr.addBand(BandKind::Detail, 42);
    for (size_t i = 0; i < d_.colunas.size(); ++i) {
        const Coluna& c = d_.colunas[i];
        auto& e = c.detalhe ? detalhe.addExpression(xs[i], 0, c.largura - 10, 40, c.detalhe)
                            : detalhe.addField(xs[i], 0, c.largura - 10, 40, c.campo);
        e.withMask(c.mascara);
        if (c.numero)
            e.align(direita);
    }
    // Optional second line under each detail row, as a child band. It starts at x = 80, so it
    // reads as belonging to the row above it.
    if (d_.linhaDetalhe) {
        auto& filho = qr.addChild(detalhe, 42);
        filho.addExpression(80, 0, w - 80, 40, d_.linhaDetalhe);
    }

    // Closes the report with the grand totals. The hidden sum elements added next print nothing:
    // they register the fields so that ctx.sum() has figures to return in the group and report
    // totals. A field missing from somas would have no such element behind its total.
    auto& resumo = qr.addBand(BandKind::Summary, 60);
    resumo.addLine(0, 5, w, 0);
    // The engine keeps running sums of the fields its sum elements name.
    for (const QString& campo : d_.somas)
        resumo.addSum(0, 15, 10, 10, campo).visible = false;
    // This label also spans the first two columns. The payment plan and seller layouts put a total
    // in the second column, which works because the label is left-aligned and short while the
    // total is right-aligned. A long label there would run into the figure.
    resumo.addText(0, 15, xs.size() > 1 ? xs[1] + d_.colunas[1].largura - 10 : 600, 40, d_.rotuloResumo).bold();
    for (size_t i = 0; i < d_.colunas.size(); ++i)
        if (d_.colunas[i].resumo)
            resumo.addExpression(xs[i], 15, d_.colunas[i].largura - 10, 40, d_.colunas[i].resumo)
                .withMask(d_.colunas[i].mascara)
                .align(direita)
                .bold();
    // Optional line under the totals, the report-level counterpart of linhaDetalhe.
    if (d_.linhaResumo) {
        auto& filho = qr.addChild(resumo, 45);
        filho.addExpression(0, 0, w, 40, d_.linhaResumo).bold();
    }

    auto& rodape = qr.addBand(BandKind::PageFooter, 50);
    rodape.addLine(0, 5, w, 0);
    rodape.addSystem(0, 10, 600, 40, SystemData::DateTime);
    rodape.addText(w / 2 - 300, 10, 600, 40, d_.parametros.nomeEmpresa).align(Qt::AlignCenter);
    rodape.addSystem(w - 400, 10, 400, 40, SystemData::PageNumber).align(direita);
}

// Paginates the report and opens it in a window of its own. Rows have to be appended to fonte()
// before this call. The returned preview deletes itself when closed and takes this layout with it,
// so neither pointer may be kept past that moment.
QWidget* TfrmRelatorioVendas::Preview(QWidget* parent)
{
    auto paginas = std::make_unique<platform::report::Pagination>(qr);
    // Set while paginas still owns the pagination; the next statement moves it into the preview
    // and leaves this pointer empty.
    paginas->document().title = qr.title;
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), parent);
    // The preview is a child of the form that opened it, and the window flag is what makes it a
    // separate top-level window instead of a widget drawn inside that form. As a child it is also
    // destroyed with the form if still open.
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    // The layout goes with its preview, after the pagination that reads its
    // report (a widget's children outlive its members).
    setParent(preview);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// --- the parameter forms' base ------------------------------------------------------------------

TfrmParRelVendasBase::TfrmParRelVendasBase(const char* nome, const QString& caption, const QString& rotuloPeriodo,
                                           const QString& vazioEmpresa, QWidget* parent)
    : TfrmParametroRelatorio(parent), vazioEmpresa_(vazioEmpresa)
{
    // Builds the rows common to the sales forms: company, when wanted, and period. Derived
    // constructors run after this one, so the filters they add appear below these, in the order in
    // which they are added.
    setObjectName(QLatin1String(nome));
    setWindowTitle(caption);
    // Has to be created before the first lookup(), nomeRelatorio() or caixa() call, because each
    // of them adds its row to form_.
    form_ = new QFormLayout(areaParametros());
    // An empty vazioEmpresa means that the form has no company filter. lkEmpresa and lblEmpresa
    // are then not created, and FormShow(), chave() and mostra() check the pointers before using
    // them.
    if (!vazioEmpresa.isEmpty()) {
        lkEmpresa = lookup("lkEmpresa", QStringLiteral("Nossa Zodurad"), "IBQ_Empresa", "NM_PESQUISA", vazioEmpresa);
        // lookup() returns the combo but not its label, so the label is fetched back from the form
        // layout. FormShow() rewrites its text later and mostra() prints that text in the report
        // header.
        lblEmpresa = qobject_cast<QLabel*>(form_->labelForField(lkEmpresa));
    }
    dtInicio = new QDateEdit(areaParametros());
    dtFinal = new QDateEdit(areaParametros());
    for (auto [e, n] : {std::pair{dtInicio, "dtInicio"}, std::pair{dtFinal, "dtFinal"}}) {
        e->setObjectName(QLatin1String(n));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicio);
    // Kept as a member because derived constructors replace the word between the two dates, for
    // instance with "até" or "a".
    lblAte = new QLabel(QStringLiteral("à"), areaParametros());
    lblAte->setBuddy(dtFinal);
    periodo->addWidget(lblAte);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotulo = new QLabel(rotuloPeriodo, areaParametros());
    rotulo->setBuddy(dtInicio);
    form_->addRow(rotulo, periodo);
    // The handler runs at click time, when the derived form is fully built. The layout pointer it
    // returns is dropped here, since the preview owns the layout by then; the return value is of
    // use to direct callers.
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
}

// Adds a labelled combo holding a single item, the "all" entry, and records which list and text
// column fill it. The list itself is loaded by FormActivate(), not here. The "all" entry has to
// stay at index 0, because chave() reads that index as no filter.
QComboBox* TfrmParRelVendasBase::lookup(const char* nome, const QString& rotulo, const char* lista, const char* texto,
                                        const QString& vazio)
{
    auto* c = new QComboBox(areaParametros());
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(360);
    auto* l = new QLabel(rotulo, areaParametros());
    l->setBuddy(c);
    form_->addRow(l, c);
    c->addItem(vazio);
    lookups_.push_back({c, QLatin1String(lista), QLatin1String(texto), vazio});
    return c;
}

// Adds the field where the user can change the report's name. mskNomeRelatorio is created here, so
// a form whose constructor does not call this must not read it; the product group form is such a
// case and uses a fixed title.
void TfrmParRelVendasBase::nomeRelatorio(const QString& padrao)
{
    mskNomeRelatorio = new QLineEdit(padrao, areaParametros());
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    mskNomeRelatorio->setMinimumWidth(360);
    auto* l = new QLabel(QStringLiteral("&Nome do Relatório"), areaParametros());
    l->setBuddy(mskNomeRelatorio);
    form_->addRow(l, mskNomeRelatorio);
}

QCheckBox* TfrmParRelVendasBase::caixa(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto, areaParametros());
    c->setObjectName(QLatin1String(nome));
    // The empty label puts the check box in the field column, in line with the combos above it.
    form_->addRow(QString(), c);
    return c;
}

// Reloads the lists of the combos registered by lookup() each time the form is activated. Without
// the lookup module the combos keep just their "all" entry, so the report can still run, without
// those filters.
void TfrmParRelVendasBase::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    if (!dmLookUp)
        return;
    for (const Lookup& l : lookups_)
        data::forms::encheListaLookUp(l.combo, l.lista, l.vazio, l.texto);
}

// Prepares the form for a new run: fills the lists, names the company label and sets both dates to
// today, dropping an earlier period. The focus goes to the company combo, or to the first date on
// a form that has none.
void TfrmParRelVendasBase::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // Called directly so that the lists are loaded during the show itself, without waiting for an
    // activation event.
    FormActivate();
    // The label follows the name registered for this person category, and falls back to the
    // built-in text when that name is blank. It replaces the caption set in the constructor, and
    // mostra() later prints it in front of the chosen company.
    if (lblEmpresa) {
        const QString categoria = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")).trimmed();
        lblEmpresa->setText(categoria.isEmpty() ? QStringLiteral("Nossa Zodurad") : categoria);
    }
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    (lkEmpresa ? static_cast<QWidget*>(lkEmpresa) : dtInicio)->setFocus();
}

// Returns the key of the chosen item, or nothing when the filter does not apply. That covers a
// null combo, index -1 with no selection, index 0 with the "all" entry, and an item without data.
// The key is read as an integer, so the state combos, which carry text, are read directly by their
// forms.
std::optional<int> TfrmParRelVendasBase::chave(const QComboBox* c) const
{
    if (!c || c->currentIndex() <= 0 || !c->currentData().isValid())
        return std::nullopt;
    return c->currentData().toInt();
}

// Starts a filter with the parts common to the sales reports: user, seller restriction, period and
// company. The caller adds its own fields afterwards. It also stores the user and the restriction
// in the form, so it has to run before mostra(), which would otherwise print the values of an
// earlier run.
vds::FiltroVendas TfrmParRelVendasBase::filtro()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    vds::FiltroVendas f;
    f.codusuario = shared::logUser();
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(tr, f.codusuario);
    // A restricted user may see just the operations of the seller linked to the login. Person 0
    // means that no seller is linked, so there is nothing to restrict to and the report is refused
    // instead of running unfiltered.
    if (r.restrito) {
        if (r.pessoa == 0)
            platform::ui::refuse(QStringLiteral(
                "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
                "vendedor logado e o usuário logado não possui vendedor vinculado."));
        f.vendedorRestrito = r.pessoa;
    }
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.empresa = chave(lkEmpresa);
    // Kept for mostra(), which receives a description and not the filter.
    codusuario_ = f.codusuario;
    vendedorRestrito_ = f.vendedorRestrito;
    return f;
}

// Joins the two dates with the separator each report wants in its heading, such as " à ", " a " or
// " até ". It reads the date fields directly, so it reflects what they hold at the moment of the
// call.
QString TfrmParRelVendasBase::periodo(const QString& separador) const
{
    return dataVds(dtInicio->date()) + separador + dataVds(dtFinal->date());
}

// Turns a description into a layout, but neither fills nor displays it: the caller still has to
// append the rows and call Preview(). The company filter and the restriction text are added here,
// so the forms do not handle them one by one.
TfrmRelatorioVendas* TfrmParRelVendasBase::mostra(TfrmRelatorioVendas::Descricao d)
{
    // The company name read with the report parameters comes first; the general one is looked up
    // only when that is empty.
    if (d.parametros.nomeEmpresa.isEmpty())
        d.parametros.nomeEmpresa = shell::NomeEmpresaRelatorio(shared::mainConnection().IBTransaction);
    // The company goes in front of the form's own filters and shifts them by one position. A form
    // with 3 filters therefore prints 4, in two full rows.
    if (lkEmpresa && lblEmpresa)
        d.filtros.insert(d.filtros.begin(), {lblEmpresa->text() + QStringLiteral(":"), lkEmpresa->currentText()});
    // The form owns the layout at first, so it is still released if something fails before the
    // preview opens. Preview() then hands the ownership to the preview window.
    auto* layout = new TfrmRelatorioVendas(std::move(d), this);
    // Uses the user and seller that filtro() stored, so the restriction printed is the one the
    // query ran with.
    reports::forms::AcrescentaRestricaoOperacoes(
        layout->qr, reports::TextoRestricaoOperacoes(shared::mainConnection().IBTransaction, {codusuario_, vendedorRestrito_}));
    return layout;
}

namespace {

platform::db::Transaction& trVds() { return shared::mainConnection().IBTransaction; }

// Starts a column that prints a row field. Columns whose cells are computed pass an empty campo
// and set detalhe afterwards. The numero flag right-aligns both the heading and the detail cells.
TfrmRelatorioVendas::Coluna colunaVds(const QString& titulo, int largura, const QString& campo, const QString& mascara = QString(),
                                      bool numero = false)
{
    TfrmRelatorioVendas::Coluna c;
    c.titulo = titulo;
    c.largura = largura;
    c.campo = campo;
    c.mascara = mascara;
    c.numero = numero;
    return c;
}

// A figure summed over the group (level 0) and over the report.
TfrmRelatorioVendas::Coluna somaVds(const QString& titulo, int largura, const QString& campo, const QString& mascara)
{
    // Both totals read the sums kept by the engine, so campo must also be listed in the
    // description's somas. The lambdas capture campo by value because they run during pagination,
    // long after this function has returned. The group total has an effect only in layouts with a
    // campoGrupo.
    TfrmRelatorioVendas::Coluna c = colunaVds(titulo, largura, campo, mascara, true);
    c.rodapeGrupo = [campo](const Context& ctx) { return dvVds(ctx.sum(campo, 0)); };
    c.resumo = [campo](const Context& ctx) { return dvVds(ctx.sum(campo)); };
    return c;
}

QString textoVds(const QComboBox* c) { return c ? c->currentText() : QString(); }

}  // namespace

// --- sales by product ---------------------------------------------------------------------------

TfrmParRelatorioVendasProduto::TfrmParRelatorioVendasProduto(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelatorioVendasProduto", QStringLiteral("Relatório de Vendas por Produto"),
                           QStringLiteral("&Vendas no Período de"), QStringLiteral("<Todas>"), parent)
{
    lkGrupoProduto = lookup("lkGrupoProduto", QStringLiteral("&Grupo de Produto"), "IBQ_GrupoProduto", "NM_GR_PRODUTO", QStringLiteral("<TODOS>"));
    lkTipoProduto = lookup("lkTipoProduto", QStringLiteral("&Tipo de Produto"), "IBQ_TipoProduto", "NM_TP_PRODUTO",
                           QStringLiteral("<TODOS>"));
    lkAplicacaoProduto = lookup("lkAplicacaoProduto", QStringLiteral("&Aplicação do Produto"), "IBQ_Atividade", "NM_ATIVIDADE", QStringLiteral("<TODAS>"));
    lkProduto = lookup("lkProduto", QStringLiteral("&Produto"), "IBQ_Produto", "NM_PRODUTO", QStringLiteral("<TODOS>"));
    nomeRelatorio(QStringLiteral("Relatório de Vendas por Produto"));
}

// Lists each sold item under its product, with quantity and value totals per product and a grand
// total of the value. The items are read before the layout is built, so an empty result ends with
// a warning and creates nothing.
TfrmRelatorioVendas* TfrmParRelatorioVendasProduto::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    f.grupoProduto = chave(lkGrupoProduto);
    f.tipoProduto = chave(lkTipoProduto);
    f.atividade = chave(lkAplicacaoProduto);
    f.produto = chave(lkProduto);
    const std::vector<vds::ItemVendido> itens = vds::LeItensVendidos(trVds(), f);
    if (itens.empty()) {
        platform::ui::showWarning(kSemDadosVds);
        return nullptr;
    }
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    // A copy, because the group footer lambda captures the mask and d itself is moved away by
    // mostra().
    const QString mq = d.parametros.mascaraQuantidade;
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Vendas no Período de ") + periodo(QStringLiteral(" à "));
    d.filtros = {{QStringLiteral("Tipo de Produto:"), textoVds(lkTipoProduto)},
                 {QStringLiteral("Grupo de Produto:"), textoVds(lkGrupoProduto)},
                 {QStringLiteral("Aplicação do Produto:"), textoVds(lkAplicacaoProduto)}};
    d.campos = {QStringLiteral("ID_PRODUTO"), QStringLiteral("NM_PRODUTO"), QStringLiteral("DT_EMISSAO"), QStringLiteral("DOCUMENTO"),
                QStringLiteral("NM_PESQUISA"), QStringLiteral("QT_PRODUTO"), QStringLiteral("VL_TOTAL_AJUSTADO")};
    TfrmRelatorioVendas::Coluna doc = colunaVds(QString(), 330, QStringLiteral("DOCUMENTO"));
    TfrmRelatorioVendas::Coluna unitario = colunaVds(QStringLiteral("Preço Unitário"), 260, QString(), QStringLiteral("###,##0.00"), true);
    // There is no unit price field in the row; the price is worked out from the adjusted total and
    // the quantity while printing.
    unitario.detalhe = [](const Context& ctx) {
        return dvVds(vds::DivideVendas(campoVds(ctx, "VL_TOTAL_AJUSTADO"), campoVds(ctx, "QT_PRODUTO")));
    };
    // The product's price comes from the summed value and the summed quantity, not from the
    // average of the row prices. With 3 units for 30.00 and 1 unit for 14.00 the rows show 10.00
    // and 14.00, and the footer shows 44.00 / 4 = 11.00 rather than 12.00.
    unitario.rodapeGrupo = [](const Context& ctx) {
        return dvVds(vds::DivideVendas(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO"), 0), ctx.sum(QStringLiteral("QT_PRODUTO"), 0)));
    };
    TfrmRelatorioVendas::Coluna qtde = somaVds(QStringLiteral("Qtd"), 230, QStringLiteral("QT_PRODUTO"), mq);
    // Removes the report total that somaVds() set, so quantities are totalled per product and not
    // across different products.
    qtde.resumo = nullptr;
    TfrmRelatorioVendas::Coluna total = somaVds(QStringLiteral("Preço Total"), 290, QStringLiteral("VL_TOTAL_AJUSTADO"), QStringLiteral("###,##0.00"));
    d.colunas = {colunaVds(QStringLiteral("Data"), 200, QStringLiteral("DT_EMISSAO"), QStringLiteral("dd/mm/yyyy")), doc,
                 colunaVds(QStringLiteral("Cliente"), 520, QStringLiteral("NM_PESQUISA")), qtde, unitario, total};
    d.colunas.back().resumo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO"))); };
    d.colunas.back().mascara = QStringLiteral("###,##0.00");
    // The quantity has to be summed even though it has no report total: the product footer prints
    // it and also divides by it.
    d.somas = {QStringLiteral("QT_PRODUTO"), QStringLiteral("VL_TOTAL_AJUSTADO")};
    // Grouping uses the id while the header prints the name, so two products with the same name
    // are not merged into one group.
    d.campoGrupo = QStringLiteral("ID_PRODUTO");
    d.cabecalhoGrupo = [](const Context& ctx) { return QStringLiteral("Produto: ") + ctx.row().text(QStringLiteral("NM_PRODUTO")); };
    d.rotuloRodapeGrupo = [](const Context&) { return QStringLiteral("Total do Produto :"); };
    // Counts the rows of the current product, which is the number of items sold and not the
    // quantity of units. The count is turned into a Decimal so that it can go through the quantity
    // mask.
    d.rodapeGrupoExtra = [mq](const Context& ctx) {
        return QStringLiteral("Quantidade de Vendas: ") + shared::formatMasked(Decimal::fromInt64(ctx.count(0)), mq);
    };
    d.rotuloResumo = QStringLiteral("Valor Total das Vendas:");
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    // append() takes values by position, so this order has to match d.campos one for one: id,
    // product, date, document, customer, quantity, value. Changing one list means changing the
    // other.
    for (const vds::ItemVendido& it : itens)
        layout->fonte().append({it.idProduto, it.produto, it.emissao, QStringLiteral("Documento: %1 %2").arg(it.serie).arg(it.numero),
                                it.cliente, dvVds(it.quantidade), dvVds(it.valor)});
    layout->Preview(this);
    return layout;
}

// --- sales summary by product -------------------------------------------------------------------

TfrmParRelResumoVendasProduto::TfrmParRelResumoVendasProduto(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelResumoVendasProduto", QStringLiteral("Relatório de Resumo das Vendas por Produto"),
                           QStringLiteral("&Vendas no Período de"), QStringLiteral("<TODAS>"), parent)
{
    lkGrupoProduto = lookup("lkGrupoProduto", QStringLiteral("&Grupo de Produto"), "IBQ_GrupoProduto", "NM_GR_PRODUTO", QStringLiteral("<TODOS>"));
    lkTipoProduto = lookup("lkTipoProduto", QStringLiteral("&Tipo de Produto"), "IBQ_TipoProduto", "NM_TP_PRODUTO",
                           QStringLiteral("<TODOS>"));
    lkAplicacaoProduto = lookup("lkAplicacaoProduto", QStringLiteral("&Aplicação do Produto"), "IBQ_Atividade", "NM_ATIVIDADE", QStringLiteral("<TODAS>"));
    lkProdutoBase = lookup("lkProdutoBase", QStringLiteral("Produto &Base"), "IBQ_ProdutoBase", "NM_PRODUTO_BASE",
                           QStringLiteral("<TODOS>"));
    lkProduto = lookup("lkProduto", QStringLiteral("&Produto"), "IBQ_Produto", "NM_PRODUTO", QStringLiteral("<TODOS>"));
    // The item order is significant: btnConfirmarClick() casts the index straight to OrdemVendas,
    // so a new or moved entry has to follow the values of that enum.
    cbOrdem = new QComboBox(areaParametros());
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QStringLiteral("Código do Produto"), QStringLiteral("Nome do Produto"), QStringLiteral("Qtde Venda"),
                       QStringLiteral("Valor da Venda")});
    auto* l = new QLabel(QStringLiteral("&Ordem"), areaParametros());
    l->setBuddy(cbOrdem);
    form_->addRow(l, cbOrdem);
    ckbCustoMargem = caixa("ckbCustoMargem", QStringLiteral("Imprimir o &lucro e a margem de venda"));
    nomeRelatorio(QStringLiteral("Relatório de Resumo das Vendas por Produto"));
}

// The sort order goes back to the product code on each show, as the dates go back to today. The
// margin check box and the report name are not reset here.
void TfrmParRelResumoVendasProduto::FormShow()
{
    TfrmParRelVendasBase::FormShow();
    cbOrdem->setCurrentIndex(0);
}

// Prints one line per product with quantity and value and, on request, a second line with the
// profit and its margin, repeated for the whole report under the totals.
TfrmRelatorioVendas* TfrmParRelResumoVendasProduto::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    f.grupoProduto = chave(lkGrupoProduto);
    f.tipoProduto = chave(lkTipoProduto);
    f.atividade = chave(lkAplicacaoProduto);
    f.produtoBase = chave(lkProdutoBase);
    f.produto = chave(lkProduto);
    // An index of -1, when nothing is selected, becomes 0 and sorts by product code, so the cast
    // does not receive a negative value.
    f.ordem = static_cast<vds::OrdemVendas>(std::max(0, cbOrdem->currentIndex()));
    const bool margem = ckbCustoMargem->isChecked();
    // The check looks at the whole period, not at the other filters, and runs only when the margin
    // is wanted, since costs are not printed otherwise. It warns and lets the report go on, with
    // whatever costs are stored.
    if (margem && vds::ExistemItensSemCusto(trVds(), f.inicial, f.final))
        platform::ui::showWarning(QStringLiteral("Existem produtos com custo zero neste período. Execute a rotina Atualiza Custo das "
                                                 "Operações Comerciais neste período."));
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::Produto, f);
    if (linhas.empty()) {
        platform::ui::showWarning(kSemDadosVds);
        return nullptr;
    }
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Período de ") + periodo(QStringLiteral(" à "));
    d.filtros = {{QStringLiteral("Tipo de Produto:"), textoVds(lkTipoProduto)},
                 {QStringLiteral("Grupo de Produto:"), textoVds(lkGrupoProduto)},
                 {QStringLiteral("Aplicação do Produto:"), textoVds(lkAplicacaoProduto)},
                 {QStringLiteral("Produto Base:"), textoVds(lkProdutoBase)},
                 {QStringLiteral("Produto:"), textoVds(lkProduto)}};
    d.campos = {QStringLiteral("CD_PRODUTO"), QStringLiteral("NM_PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("VALOR"),
                QStringLiteral("VALORPRODUTOS"), QStringLiteral("DESCONTO"), QStringLiteral("VALORCUSTO"), QStringLiteral("COMISSAO"),
                QStringLiteral("LUCRO")};
    // No campoGrupo is set, so the headings go to the column header band, and the group totals
    // that somaVds() prepares are not used; its report totals are.
    d.colunas = {colunaVds(QStringLiteral("Código"), 260, QStringLiteral("CD_PRODUTO")),
                 colunaVds(QStringLiteral("Produto"), 880, QStringLiteral("NM_PRODUTO")),
                 somaVds(QStringLiteral("Qtde Vendas"), 300, QStringLiteral("QTDE"), d.parametros.mascaraQuantidade),
                 somaVds(QStringLiteral("Valor Venda"), 340, QStringLiteral("VALOR"), kMascaraVds)};
    d.rotuloResumo = QStringLiteral("Total:");
    // The last five fields have no column of their own. They are summed for the margin line under
    // the report totals, which reads them through ctx.sum().
    d.somas = {QStringLiteral("QTDE"), QStringLiteral("VALOR"), QStringLiteral("VALORPRODUTOS"), QStringLiteral("DESCONTO"),
               QStringLiteral("VALORCUSTO"), QStringLiteral("COMISSAO"), QStringLiteral("LUCRO")};
    if (margem) {
        // One formatter serves both the product line and the total line. The margin is worked out
        // inside it from the profit and value it receives, so the total line shows the margin of
        // the summed figures and not a sum or an average of the product margins.
        auto linha = [](Decimal produtos, Decimal desconto, Decimal custo, Decimal comissao, Decimal lucro, Decimal valor) {
            return QStringLiteral("Vl. Produto: %1   Desc: %2   Custo: %3   Comiss: %4   Lucro: %5 %6")
                .arg(shared::formatMasked(produtos, kMascaraVds), shared::formatMasked(desconto, kMascaraVds),
                     shared::formatMasked(custo, kMascaraVds), shared::formatMasked(comissao, kMascaraVds),
                     shared::formatMasked(lucro, kMascaraVds),
                     QStringLiteral("(") + shared::formatMasked(vds::MargemVendas(lucro, valor), QStringLiteral("##0.00"))
                         + QStringLiteral("%)"));
        };
        // The formatter is captured by value because it is a local of this block, while the
        // expression runs later, during pagination.
        d.linhaDetalhe = [linha](const Context& ctx) {
            return linha(campoVds(ctx, "VALORPRODUTOS"), campoVds(ctx, "DESCONTO"), campoVds(ctx, "VALORCUSTO"),
                         campoVds(ctx, "COMISSAO"), campoVds(ctx, "LUCRO"), campoVds(ctx, "VALOR"));
        };
        d.linhaResumo = [linha](const Context& ctx) {
            auto s = [&ctx](const char* c) { return ctx.sum(QLatin1String(c)); };
            return linha(s("VALORPRODUTOS"), s("DESCONTO"), s("VALORCUSTO"), s("COMISSAO"), s("LUCRO"), s("VALOR"));
        };
    }
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    // The nine values follow d.campos by position. The cost and profit figures are appended even
    // when the margin line is off; without linhaDetalhe and linhaResumo nothing prints them.
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({l.codigo, l.nome, dvVds(l.quantidade), dvVds(l.valor), dvVds(l.valorProdutos), dvVds(l.desconto), dvVds(l.custo),
                                dvVds(l.comissao), dvVds(l.lucro())});
    layout->Preview(this);
    return layout;
}

// --- sales by region and by state ---------------------------------------------------------------

namespace {

// The region and state layouts: products within each region or state.
TfrmRelatorioVendas::Descricao descricaoRegiaoVds(bool regiao, const vds::ParametrosRelVendas& p)
{
    // The two reports share columns and totals and differ in the group's header and footer texts.
    // The title, period and filters are left to the caller, which has the form fields they come
    // from.
    TfrmRelatorioVendas::Descricao d;
    d.parametros = p;
    d.campos = {QStringLiteral("GRUPO"), QStringLiteral("CD_PRODUTO"), QStringLiteral("NM_PRODUTO"), QStringLiteral("QUANTIDADE"),
                QStringLiteral("VL_TOTAL_AJUSTADO")};
    TfrmRelatorioVendas::Coluna codigo = colunaVds(QStringLiteral("Código"), 300, QString());
    // The cell joins a fixed prefix to the code, so it needs an expression; the column is created
    // with an empty campo for that reason.
    codigo.detalhe = [](const Context& ctx) { return QStringLiteral("Código: ") + ctx.row().text(QStringLiteral("CD_PRODUTO")); };
    // Built with colunaVds() and not somaVds(), so quantities get no totals. For the same reason
    // QUANTIDADE is absent from somas below.
    TfrmRelatorioVendas::Coluna qtde = colunaVds(QStringLiteral("Quantidade"), 300, QStringLiteral("QUANTIDADE"), p.mascaraQuantidade, true);
    TfrmRelatorioVendas::Coluna valor = colunaVds(QStringLiteral("Valor da Venda"), 340, QStringLiteral("VL_TOTAL_AJUSTADO"), kMascaraVds, true);
    valor.rodapeGrupo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO"), 0)); };
    valor.resumo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO"))); };
    d.colunas = {codigo, colunaVds(QStringLiteral("Produto"), 840, QStringLiteral("NM_PRODUTO")), qtde, valor};
    d.somas = {QStringLiteral("VL_TOTAL_AJUSTADO")};
    // GRUPO holds the region or state as the query returned it. The header turns it into a
    // readable name while printing, so grouping does not depend on that text.
    d.campoGrupo = QStringLiteral("GRUPO");
    if (regiao) {
        d.cabecalhoGrupo = [](const Context& ctx) {
            return QStringLiteral("Região de Venda: ") + vds::NomeRegiaoVendas(ctx.row().text(QStringLiteral("GRUPO")));
        };
        d.rotuloRodapeGrupo = [](const Context&) { return QStringLiteral("Total da Região:"); };
    } else {
        d.cabecalhoGrupo = [](const Context& ctx) {
            return QStringLiteral("Estado: ") + vds::NomeEstadoVendas(ctx.row().text(QStringLiteral("GRUPO")));
        };
        d.rotuloRodapeGrupo = [](const Context&) { return QStringLiteral("Total do Estado:"); };
    }
    d.rotuloResumo = QStringLiteral("Total Geral:");
    return d;
}

// Shared by the region and state reports; the five values must stay in the order of the campos in
// descricaoRegiaoVds().
void preencheRegiaoVds(TfrmRelatorioVendas* layout, const std::vector<vds::LinhaVendas>& linhas)
{
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({l.grupo, l.codigo, l.nome, dvVds(l.quantidade), dvVds(l.valor)});
}

}  // namespace

TfrmParRelVendasRegiao::TfrmParRelVendasRegiao(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelVendasRegiao", QStringLiteral("Relatório de Vendas por Região"),
                           QStringLiteral("&Vendas no Período de"), QStringLiteral("<TODAS>"), parent)
{
    Lk_Produto = lookup("Lk_Produto", QStringLiteral("&Produto"), "IBQ_Produto", "NM_PRODUTO", QStringLiteral("<TODOS>"));
    LkEstado = lookup("LkEstado", QStringLiteral("&Estado"), "IBQ_Estado", "NM_ESTADO", QStringLiteral("<TODOS>"));
    nomeRelatorio(QStringLiteral("Relatório de Vendas por Região"));
}

// Runs the common preparation, then sets the confirm button by the permission of the user's group,
// looked up under this form's object name. If the main window is not a TfrmMenuPrincipal the
// button keeps its current state.
void TfrmParRelVendasRegiao::FormShow()
{
    TfrmParRelVendasBase::FormShow();
    // "&Imprimir" only for a group granted this form's button.
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        btnConfirmar->setEnabled(
            TfrmCadastroPadrao::EstadoBotao(QString::number(menu->grupousuario), objectName(), QStringLiteral("btnConfirmar")));
}

TfrmRelatorioVendas* TfrmParRelVendasRegiao::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    f.produto = chave(Lk_Produto);
    // The state key is text, so it cannot go through chave(), which returns an integer. Index 0 is
    // the "all" entry and leaves the filter unset.
    if (LkEstado->currentIndex() > 0)
        f.estado = LkEstado->currentData().toString();
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::Regiao, f);
    if (linhas.empty()) {
        platform::ui::messageBox(kSemDadosVds);
        return nullptr;
    }
    TfrmRelatorioVendas::Descricao d = descricaoRegiaoVds(true, vds::LeParametrosRelVendas(trVds()));
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Vendas no Período de: ") + periodo(QStringLiteral(" a "));
    d.filtros = {{QStringLiteral("Estado:"), LkEstado->currentText()}};
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    preencheRegiaoVds(layout, linhas);
    layout->Preview(this);
    return layout;
}

// The empty text passed to the base leaves out the company combo, so this report covers the
// companies together, subject to the seller restriction, and its first focus is the start date.
TfrmParRelVendasPorEstado::TfrmParRelVendasPorEstado(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelVendasPorEstado", QStringLiteral("Relatório de  Vendas por Estado"),
                           QStringLiteral("&Vendas no Período de"), QString(), parent)
{
    nomeRelatorio(QStringLiteral("Relatório de Vendas por Estado"));
}

TfrmRelatorioVendas* TfrmParRelVendasPorEstado::btnConfirmarClick()
{
    const vds::FiltroVendas f = filtro();
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::Estado, f);
    if (linhas.empty()) {
        platform::ui::messageBox(kSemDadosVds);
        return nullptr;
    }
    // This form adds no filters and has no company to insert. The layout then counts (0 + 1) / 2 =
    // 0 filter rows, so the header starts at its minimum height of 180, with the rule at 175.
    TfrmRelatorioVendas::Descricao d = descricaoRegiaoVds(false, vds::LeParametrosRelVendas(trVds()));
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Vendas no Período de: ") + periodo(QStringLiteral(" a "));
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    preencheRegiaoVds(layout, linhas);
    layout->Preview(this);
    return layout;
}

// --- sales by payment plan ----------------------------------------------------------------------

TfrmParRelVendasPlanoPagamento::TfrmParRelVendasPlanoPagamento(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelVendasPlanoPagamento", QStringLiteral("Relatório de Vendas por Plano de Pagamento"),
                           QStringLiteral("&Período"), QStringLiteral("<TODAS>"), parent)
{
    nomeRelatorio(QStringLiteral("Vendas por Plano de Pagamento"));
}

// Prints the number of sales, their value and their share of the total for each payment plan.
TfrmRelatorioVendas* TfrmParRelVendasPlanoPagamento::btnConfirmarClick()
{
    const vds::FiltroVendas f = filtro();
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::PlanoPagamento, f);
    if (linhas.empty()) {
        platform::ui::showWarning(QStringLiteral("Não foi encontrada nenhuma Venda neste período"));
        // The pointer is valid here because the constructor passes a non-empty company text to the
        // base, which creates the combo.
        lkEmpresa->setFocus();
        return nullptr;
    }
    // The grand total is needed before the layout exists, because each row is appended with its
    // share already computed. The engine's own sums are not complete until the last row has been
    // read.
    Decimal total;
    for (const vds::LinhaVendas& l : linhas)
        total += l.valor;
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    // Here the printed title is fixed and the name typed by the user goes to tituloJob, which
    // shows as the title of the preview window and the document, not on the page.
    d.titulo = QStringLiteral("Vendas por Plano de Pagamento");
    d.tituloJob = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Período: ") + periodo(QStringLiteral(" a "));
    d.campos = {QStringLiteral("NM_PLANO_PAGTO"), QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("INCIDENCIA")};
    TfrmRelatorioVendas::Coluna qtde = somaVds(QStringLiteral("Qtde. Vendas"), 300, QStringLiteral("COUNT"), d.parametros.mascaraQuantidade);
    TfrmRelatorioVendas::Coluna incid = colunaVds(QStringLiteral("Incidência"), 260, QStringLiteral("INCIDENCIA"), QStringLiteral("##0.0 %"), true);
    // The shares are fractions of the same total, so the total line carries a fixed text and
    // INCIDENCIA does not need to be in somas.
    incid.resumo = [](const Context&) { return QStringLiteral("100 %"); };
    d.colunas = {colunaVds(QStringLiteral("Plano de Pagamento"), 900, QStringLiteral("NM_PLANO_PAGTO")), qtde,
                 somaVds(QStringLiteral("Valor das Vendas"), 380, QStringLiteral("SUM"), kMascaraVds), incid};
    d.rotuloResumo = QStringLiteral("Totais");
    d.somas = {QStringLiteral("COUNT"), QStringLiteral("SUM")};
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    // A plan whose value is zero or negative gets a share of 0 instead of going through the
    // percentage. With plans of 300 and 100 the total is 400, and the shares are 300 of 400 and
    // 100 of 400.
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({l.nome, dvVds(Decimal(l.vendas)), dvVds(l.valor),
                                dvVds(l.valor > Decimal() ? vds::PercentualVendas(l.valor, total) : Decimal())});
    layout->Preview(this);
    return layout;
}

// --- sales summary by seller --------------------------------------------------------------------

TfrmParRelResumoVendasVendedor::TfrmParRelResumoVendasVendedor(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelResumoVendasVendedor", QStringLiteral("Relatório de Resumo das Vendas por Vendedor"),
                           QStringLiteral("&Vendas no Período de"), QStringLiteral("<TODAS>"), parent)
{
    cbOrdem = new QComboBox(areaParametros());
    cbOrdem->setObjectName(QStringLiteral("cbOrdem"));
    cbOrdem->addItems({QStringLiteral("Nome do Vendedor"), QStringLiteral("Qtde de Vendas"), QStringLiteral("Valor das Vendas")});
    auto* l = new QLabel(QStringLiteral("&Opção para Ordenação"), areaParametros());
    l->setBuddy(cbOrdem);
    form_->addRow(l, cbOrdem);
    nomeRelatorio(QStringLiteral("Relatório de Resumo das Vendas por Vendedor"));
}

// Opens sorted by the value of the sales, index 2, unlike the product summary, which starts at its
// first option.
void TfrmParRelResumoVendasVendedor::FormShow()
{
    TfrmParRelVendasBase::FormShow();
    cbOrdem->setCurrentIndex(2);
}

TfrmRelatorioVendas* TfrmParRelResumoVendasVendedor::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    // This combo has no entry for the code, so its index cannot be cast to OrdemVendas as in the
    // product summary, where 0 is the product code. The table translates positions instead and has
    // to follow the items added in the constructor.
    const vds::OrdemVendas ordens[] = {vds::OrdemVendas::Nome, vds::OrdemVendas::Quantidade, vds::OrdemVendas::Valor};
    // The clamp keeps the index inside the table; with nothing selected, -1 becomes 0 and sorts by
    // name.
    f.ordem = ordens[std::clamp(cbOrdem->currentIndex(), 0, 2)];
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::Vendedor, f);
    if (linhas.empty()) {
        platform::ui::messageBox(kSemDadosVds);
        return nullptr;
    }
    // Summed beforehand because each seller's share is stored in the row, as in the payment plan
    // report.
    Decimal total;
    for (const vds::LinhaVendas& l : linhas)
        total += l.valor;
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Vendas no Período de ") + periodo(QStringLiteral(" à "));
    d.campos = {QStringLiteral("VENDEDOR"), QStringLiteral("QTDE_VENDAS"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("PARTICIPACAO")};
    TfrmRelatorioVendas::Coluna part = colunaVds(QStringLiteral("Participação"), 300, QString(), QString(), true);
    // Formats the figure itself so that it can add the " %" suffix. The column has no mask, as its
    // value is already text.
    part.detalhe = [](const Context& ctx) {
        return shared::formatMasked(ctx.row().decimal(QStringLiteral("PARTICIPACAO")), QStringLiteral("##0.00")) + QStringLiteral(" %");
    };
    part.resumo = [](const Context&) { return QStringLiteral("100,00%"); };
    d.colunas = {colunaVds(QStringLiteral("Vendedor"), 900, QStringLiteral("VENDEDOR")),
                 somaVds(QStringLiteral("Qtde de Vendas"), 300, QStringLiteral("QTDE_VENDAS"), QStringLiteral("###,###,##0")),
                 somaVds(QStringLiteral("Valor das Vendas"), 380, QStringLiteral("VALOR_TOTAL"), kMascaraVds), part};
    d.rotuloResumo = QStringLiteral("Total do Período");
    d.somas = {QStringLiteral("QTDE_VENDAS"), QStringLiteral("VALOR_TOTAL")};
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({vds::NomeVendedorVendas(l.nome), dvVds(Decimal(l.vendas)), dvVds(l.valor),
                                dvVds(vds::PercentualVendas(l.valor, total))});
    layout->Preview(this);
    return layout;
}

// --- sales summary by product group -------------------------------------------------------------

TfrmParRelResumoVendaGrupoProduto::TfrmParRelResumoVendaGrupoProduto(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelResumoVendaGrupoProduto", QStringLiteral("Relatório de Resumo das Vendas por Grupo de Produto"),
                           QStringLiteral("&Vendas de"), QStringLiteral("<Todas>"), parent)
{
    lkVendedor = lookup("lkVendedor", QStringLiteral("Ve&ndedor"), "IBQ_Vendedor", "NM_PESQUISA", QStringLiteral("<Todos>"));
    lkGrupoEmpresa = lookup("lkGrupoEmpresa", QStringLiteral("&Grupo Zodurad"), "IBQ_Grupo_Empresa", "NM_GRUPO_EMPRESA", QStringLiteral("<Todos>"));
    lkEstadoCliente = lookup("lkEstadoCliente", QStringLiteral("&Estado Cliente"), "IBQ_Estado", "NM_ESTADO",
                             QStringLiteral("<Todos>"));
    // Tells the user what the two check boxes below change: they widen the operations counted in
    // the quantity, while the value keeps counting sales alone. The report repeats this in its
    // notes.
    auto* notas = new QLabel(QStringLiteral("- No Valor Considerar Apenas as Operações do Tipo Venda\n"
                                            "- Na Qtde Considerar as Operações do Tipo Venda e os Tipos de Operação Abaixo Marcadas:"),
                             areaParametros());
    form_->addRow(notas);
    lblAte->setText(QStringLiteral("até"));
    ckbBonificacao = caixa("ckbBonificacao", QStringLiteral("&Bonificação"));
    ckbDoacao = caixa("ckbDoacao", QStringLiteral("&Doação"));
}

// Prints the product groups within each product type, with quantity, value and average value. The
// two check boxes reach the query through the filter and also choose the wording of the printed
// note.
TfrmRelatorioVendas* TfrmParRelResumoVendaGrupoProduto::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    f.vendedor = chave(lkVendedor);
    f.grupoEmpresa = chave(lkGrupoEmpresa);
    if (lkEstadoCliente->currentIndex() > 0)
        f.estado = lkEstadoCliente->currentData().toString();
    f.bonificacao = ckbBonificacao->isChecked();
    f.doacao = ckbDoacao->isChecked();
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::GrupoProduto, f);
    if (linhas.empty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado!"));
        return nullptr;
    }
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    const QString mq = d.parametros.mascaraQuantidade, mv = d.parametros.mascaraValor;
    d.titulo = QStringLiteral("Resumo das Vendas por Grupo de Produto");
    d.periodo = QStringLiteral("Vendas de ") + periodo(QStringLiteral(" até "));
    // The sentence ends according to the marked boxes: both give ", Bonificação e Doação.", one
    // gives " e Bonificação." or " e Doação.", and none leaves it without an ending.
    QString nota = QStringLiteral("- Na Qtde Considerar as Operações do Tipo Venda");
    if (f.bonificacao && f.doacao)
        nota += QStringLiteral(", Bonificação e Doação.");
    else if (f.bonificacao)
        nota += QStringLiteral(" e Bonificação.");
    else if (f.doacao)
        nota += QStringLiteral(" e Doação.");
    d.filtros = {{QStringLiteral("Vendedor:"), lkVendedor->currentText()},
                 {QStringLiteral("Grupo Zodurad:"), lkGrupoEmpresa->currentText()},
                 {QStringLiteral("Estado Cliente:"), lkEstadoCliente->currentText()}};
    // With the company added by mostra() there are 4 filters in 2 rows, and these 2 notes make 4
    // rows, for a header of 180 + 4 * 45 = 360. The leading spaces of the second note place it
    // under the text of the first.
    d.notas = {QStringLiteral("Considerações:   - No Valor Considerar Apenas as Operações do Tipo Venda"),
               QStringLiteral("                         ") + nota};
    d.campos = {QStringLiteral("ID_TP_PRODUTO"), QStringLiteral("NM_TP_PRODUTO"), QStringLiteral("NM_GR_PRODUTO"),
                QStringLiteral("SG_GR_PRODUTO"), QStringLiteral("QTDE"), QStringLiteral("VALOR_TOTAL")};
    TfrmRelatorioVendas::Coluna medio = colunaVds(QStringLiteral("Valor Médio"), 300, QString(), QStringLiteral("###,##0.00"), true);
    medio.detalhe = [](const Context& ctx) { return dvVds(vds::DivideVendas(campoVds(ctx, "VALOR_TOTAL"), campoVds(ctx, "QTDE"))); };
    // The average of a type divides its summed value by its summed quantity, so groups that sold
    // more weigh more. Both fields are therefore needed in somas.
    medio.rodapeGrupo = [](const Context& ctx) {
        return dvVds(vds::DivideVendas(ctx.sum(QStringLiteral("VALOR_TOTAL"), 0), ctx.sum(QStringLiteral("QTDE"), 0)));
    };
    TfrmRelatorioVendas::Coluna qtde = somaVds(QStringLiteral("Qtde"), 300, QStringLiteral("QTDE"), mq);
    // Leaves the quantity with totals per product type only; the report total line shows just the
    // value.
    qtde.resumo = nullptr;
    TfrmRelatorioVendas::Coluna valor = somaVds(QStringLiteral("Valor Total"), 340, QStringLiteral("VALOR_TOTAL"), mv);
    valor.rodapeGrupo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("VALOR_TOTAL"), 0)); };
    d.colunas = {colunaVds(QStringLiteral("Grupo de Produto"), 700, QStringLiteral("NM_GR_PRODUTO")),
                 colunaVds(QStringLiteral("Sigla"), 200, QStringLiteral("SG_GR_PRODUTO")), qtde, valor, medio};
    d.somas = {QStringLiteral("QTDE"), QStringLiteral("VALOR_TOTAL")};
    // Rows are grouped by the type's id, and its name appears in the header. The rows carry both,
    // in the first two fields.
    d.campoGrupo = QStringLiteral("ID_TP_PRODUTO");
    d.cabecalhoGrupo = [](const Context& ctx) { return QStringLiteral("Tipo de Produto: ") + ctx.row().text(QStringLiteral("NM_TP_PRODUTO")); };
    d.rotuloRodapeGrupo = [](const Context&) { return QStringLiteral("Total do Tipo de Produto:"); };
    d.rotuloResumo = QStringLiteral("Total:");
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({l.idGrupo, l.grupo, l.nome, l.sigla, dvVds(l.quantidade), dvVds(l.valor)});
    layout->Preview(this);
    return layout;
}

// --- sales by base product ----------------------------------------------------------------------

TfrmParRelVendaProdutoBase::TfrmParRelVendaProdutoBase(QWidget* parent)
    : TfrmParRelVendasBase("frmParRelVendaProdutoBase", QStringLiteral("Relatório de Vendas por Produto Base"),
                           QStringLiteral("&Venda no Período de"), QStringLiteral("<TODAS>"), parent)
{
    lkTipoProduto = lookup("lkTipoProduto", QStringLiteral("&Tipo de Produto"), "IBQ_TipoProduto", "NM_TP_PRODUTO",
                           QStringLiteral("<TODOS>"));
    lkGrupoProduto = lookup("lkGrupoProduto", QStringLiteral("&Grupo de Produto"), "IBQ_GrupoProduto", "NM_GR_PRODUTO", QStringLiteral("<TODOS>"));
    lkAplicacaoProduto = lookup("lkAplicacaoProduto", QStringLiteral("&Aplicação do Produto"), "IBQ_Atividade", "NM_ATIVIDADE", QStringLiteral("<TODAS>"));
    // Replaces the "à" that the base put between the dates.
    lblAte->setText(QStringLiteral("a"));
    nomeRelatorio(QStringLiteral("Relatório de Vendas por Produto Base"));
}

// Prints one line per base product with unit, quantity, average price and value. There is no
// group, so the columns set only a report total.
TfrmRelatorioVendas* TfrmParRelVendaProdutoBase::btnConfirmarClick()
{
    vds::FiltroVendas f = filtro();
    f.tipoProduto = chave(lkTipoProduto);
    f.grupoProduto = chave(lkGrupoProduto);
    f.atividade = chave(lkAplicacaoProduto);
    const std::vector<vds::LinhaVendas> linhas = vds::LeResumoVendas(trVds(), vds::AgrupamentoVendas::ProdutoBase, f);
    if (linhas.empty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado."));
        return nullptr;
    }
    TfrmRelatorioVendas::Descricao d;
    d.parametros = vds::LeParametrosRelVendas(trVds());
    const QString mq = d.parametros.mascaraQuantidade, mv = d.parametros.mascaraValor;
    d.titulo = mskNomeRelatorio->text();
    d.periodo = QStringLiteral("Período de ") + periodo(QStringLiteral(" à "));
    d.campos = {QStringLiteral("NM_PRODUTO_BASE"), QStringLiteral("DS_UNIDADE"), QStringLiteral("QTDE_VENDA"),
                QStringLiteral("PRECO_MEDIO"), QStringLiteral("VL_TOTAL_AJUSTADO")};
    TfrmRelatorioVendas::Coluna qtde = colunaVds(QStringLiteral("Qtde de Venda"), 300, QStringLiteral("QTDE_VENDA"), mq, true);
    qtde.resumo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("QTDE_VENDA"))); };
    TfrmRelatorioVendas::Coluna medio = colunaVds(QStringLiteral("Preço Médio"), 300, QStringLiteral("PRECO_MEDIO"), mv, true);
    // The overall average is the total value over the total quantity, not a sum of the PRECO_MEDIO
    // column. That field is accordingly left out of somas.
    medio.resumo = [](const Context& ctx) {
        return dvVds(vds::DivideVendas(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO")), ctx.sum(QStringLiteral("QTDE_VENDA"))));
    };
    TfrmRelatorioVendas::Coluna valor = colunaVds(QStringLiteral("Valor da Venda"), 340, QStringLiteral("VL_TOTAL_AJUSTADO"),
                                                  QStringLiteral("###,##0.00"), true);
    valor.resumo = [](const Context& ctx) { return dvVds(ctx.sum(QStringLiteral("VL_TOTAL_AJUSTADO"))); };
    valor.mascara = QStringLiteral("###,###,##0.00");
    d.colunas = {colunaVds(QStringLiteral("Nome do Produto Base"), 880, QStringLiteral("NM_PRODUTO_BASE")),
                 colunaVds(QStringLiteral("Unidade"), 160, QStringLiteral("DS_UNIDADE")), qtde, medio, valor};
    d.rotuloResumo = QStringLiteral("Total:");
    d.somas = {QStringLiteral("QTDE_VENDA"), QStringLiteral("VL_TOTAL_AJUSTADO")};
    TfrmRelatorioVendas* layout = mostra(std::move(d));
    // The average price is computed here and stored in the row, so the column prints it as an
    // ordinary field. The five values follow the order of d.campos.
    for (const vds::LinhaVendas& l : linhas)
        layout->fonte().append({l.nome, l.sigla, dvVds(l.quantidade), dvVds(vds::DivideVendas(l.valor, l.quantidade)), dvVds(l.valor)});
    layout->Preview(this);
    return layout;
}

namespace reports::forms {

// Registers a factory for each sales parameter form under its class name. It has to run before one
// of them is requested by that name, and a new form in this unit needs its own entry here. The
// parent passed to the factory owns the form it creates.
void installRelVendas()
{
    shell::registerForm(QStringLiteral("TfrmParRelatorioVendasProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelatorioVendasProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoVendasProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoVendasProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelVendasRegiao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelVendasRegiao(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelVendasPorEstado"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelVendasPorEstado(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelVendasPlanoPagamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelVendasPlanoPagamento(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoVendasVendedor"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoVendasVendedor(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResumoVendaGrupoProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResumoVendaGrupoProduto(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelVendaProdutoBase"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelVendaProdutoBase(parent); });
}

}  // namespace reports::forms
