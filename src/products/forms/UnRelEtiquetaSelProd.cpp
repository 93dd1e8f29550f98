/*
 * Builds the label report in one of three layouts. Each branch sets the margins, copies the labels
 * into an in-memory source, adds a single detail band that prints once per row, and installs a
 * hook that hides the barcode of a label without a code. Rows are filled by position, so the order
 * of the values must follow the order of the column names. The object returned holds both the
 * report and its rows; the report and the hooks keep plain pointers to those rows, so they must
 * stay together.
 */
#include "products/forms/UnRelEtiquetaSelProd.h"

#include "shared/UnNumeros.h"

#include <QFile>
#include <QLocale>

using platform::Decimal;
using namespace platform::report;

namespace products::forms {

namespace {

// Loads the whole file so that the rows carry the picture itself. No path or a file that cannot be
// opened gives empty bytes, and the label is still built, just without a photo.
QByteArray etqFoto(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return {};
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Uses the price mask from the display settings, or two decimals with a thousands separator when
// that setting is blank.
QString etqMascaraValor()
{
    const QString m = shared::displayMasks().sMascaraValor.trimmed();
    return m.isEmpty() ? QStringLiteral("#,##0.00") : m;
}

// A label's text in Arial at the size given.
Element& etqTexto(Band& b, int x, int y, int w, int h, const QString& texto, qreal pontos = 10, bool negrito = false)
{
    return b.addText(x, y, w, h, texto).withFont(QFont(QStringLiteral("Arial"))).withSize(pontos).bold(negrito);
}

// The counterpart of etqTexto for values: it takes a column name instead of fixed text, and is
// bold unless told otherwise.
Element& etqCampo(Band& b, int x, int y, int w, int h, const QString& campo, qreal pontos = 10, bool negrito = true)
{
    return b.addField(x, y, w, h, campo).withFont(QFont(QStringLiteral("Arial"))).withSize(pontos).bold(negrito);
}

// Layouts with price (two columns, `lado` "L" or "R" at `dx`) and with
// prices by quantity (one column, "L").
void etqPequena(Band& b, const QString& lado, int dx, bool atacado)
{
    // Joins side and field, so "L" with "cod" gives "Lcod". The result serves as the column to
    // read and as the name of the element, and the beforePrint hooks depend on it to tell left
    // from right and to find the barcode.
    auto nome = [&lado](const char* n) { return lado + QLatin1String(n); };
    etqTexto(b, dx + 5, 5, 120, 45, QStringLiteral("Código:")).withName(nome("lblCodigo"));
    etqCampo(b, dx + 130, 5, 350, 45, nome("cod")).withName(nome("cod"));
    etqTexto(b, dx + 24, 58, 100, 45, QStringLiteral("Local:")).withName(nome("lblLocal"));
    etqCampo(b, dx + 130, 58, 350, 45, nome("local")).withName(nome("local"));
    // This variant has a price and its date, which push the barcode down to 159 from 124. The
    // other leaves the price out because its caller prints a table of prices to the right.
    if (atacado) {
        etqTexto(b, dx + 21, 108, 100, 45, QStringLiteral("Preço:")).withName(nome("lblPreco"));
        etqCampo(b, dx + 130, 108, 300, 45, nome("preco")).withMask(etqMascaraValor()).withName(nome("preco"));
        b.addBarcode(dx + 5, 159, 350, 103, BarcodeType::Code128, nome("cod")).withName(nome("barra"));
        etqTexto(b, dx + 423, 262, 190, 45, QStringLiteral("Atualização:")).withName(nome("lblData"));
        etqCampo(b, dx + 616, 262, 230, 45, nome("data")).withMask(QStringLiteral("dd/mm/yyyy")).withName(nome("data"));
        etqCampo(b, dx + 5, 307, 781, 140, nome("nome")).wrap().withName(nome("nome"));
        etqTexto(b, dx + 11, 445, 75, 45, QStringLiteral("Obs:")).withName(nome("lblObs"));
        etqCampo(b, dx + 87, 445, 800, 45, nome("obs"), 10, false).withName(nome("obs"));
    } else {
        b.addBarcode(dx + 5, 124, 350, 103, BarcodeType::Code128, nome("cod")).withName(nome("barra"));
        etqCampo(b, dx + 5, 273, 908, 140, nome("nome")).wrap().withName(nome("nome"));
        etqTexto(b, dx + 11, 418, 75, 45, QStringLiteral("Obs:")).withName(nome("lblObs"));
        etqCampo(b, dx + 87, 418, 820, 45, nome("obs"), 10, false).withName(nome("obs"));
    }
    b.addImage(dx + 511, 13, 300, 249, nome("foto")).withName(nome("foto"));
}

}  // namespace

QStringList TextosModeloEtiqueta()
{
    return {QStringLiteral("1 - Com foto - 2 etiq. por página usando papel A4"),
            QStringLiteral("2 - Com preço de atacado - 10 etiq. por página usando papel  A4"),
            QStringLiteral("3 - Com preços por qtde - 5 etiq. por página usando papel A4")};
}

std::unique_ptr<RelatorioEtiquetas> MontaRelatorioEtiquetas(ModeloEtiqueta modelo, const QString& observacao,
                                                            const std::vector<products::EtiquetaProduto>& etiquetas)
{
    auto r = std::make_unique<RelatorioEtiquetas>();
    Report& q = r->report;
    q.title = QStringLiteral("Etiquetas");
    // Only the first 43 characters are kept, to fit the single line reserved for them. The same
    // note goes on each label of the two small layouts; the photo layout does not print it.
    const QString obs = observacao.left(43);
    if (modelo == ModeloEtiqueta::PrecoAtacado) {
        q.page.topMargin = 100;
        q.page.bottomMargin = 250;
        q.page.leftMargin = 200;
        q.page.rightMargin = 100;
        QStringList colunas;
        // Gives the eight left columns and then the eight right ones. The values inserted for each
        // label below follow this same order, so a new field has to be added in both places and in
        // the padding of the last row.
        for (const char* lado : {"L", "R"})
            for (const char* c : {"cod", "local", "preco", "data", "nome", "obs", "foto", "tem"})
                colunas << QLatin1String(lado) + QLatin1String(c);
        r->linhas = std::make_unique<MemoryRowSource>(colunas);
        std::vector<QVariant> linha;
        for (const auto& e : etiquetas) {
            // A label without a valid date gets a null value, so the field has nothing to format.
            // The final true marks the side as occupied, which the hook reads as "Rtem".
            linha.insert(linha.end(), {e.codigo, e.local, QVariant::fromValue(e.atacado),
                                       e.precoAtacadoEm.isValid() ? QVariant(e.precoAtacadoEm) : QVariant(), e.nome, obs,
                                       etqFoto(e.foto), true});
            // Two labels of eight values fill a row of 16. Five labels give two full rows, and the
            // fifth is left waiting in linha for the step after the loop.
            if (linha.size() == 16) {
                r->linhas->append(linha);
                linha.clear();
            }
        }
        // An odd count leaves half a row, which is completed with eight empty values so that it
        // has one for each column. The false at the end tells the hook that there is no label on
        // the right.
        if (!linha.empty()) {
            linha.insert(linha.end(), {QString(), QString(), QVariant(), QVariant(), QString(), QString(), QByteArray(), false});
            r->linhas->append(linha);
        }
        // Five bands of 524 make 2620, exactly the 2970 of an A4 page less the margins of 100 and
        // 250. With two labels in each band, that gives the 10 per page promised in the model's
        // text; a taller band or margin would lose a whole row.
        Band& b = q.addBand(BandKind::Detail, 524);
        etqPequena(b, QStringLiteral("L"), 0, true);
        etqPequena(b, QStringLiteral("R"), 900, true);
        MemoryRowSource* fonte = r->linhas.get();
        b.beforePrint = [fonte](Band& band) {
            const bool direita = fonte->value(QStringLiteral("Rtem")).toBool();
            const bool esquerdaCodigo = !fonte->text(QStringLiteral("Lcod")).isEmpty();
            const bool direitaCodigo = !fonte->text(QStringLiteral("Rcod")).isEmpty();
            // The same elements are reused for each row, so visibility is set both ways and not
            // just switched off. The barcode test comes second because it overrides the first: a
            // label on the right without a code keeps its texts and loses only the bars, while an
            // absent one loses everything.
            for (const auto& el : band.elements()) {
                if (el->name.startsWith(QLatin1Char('R')))
                    el->visible = direita;
                if (el->kind == ElementKind::Barcode)
                    el->visible = el->name.startsWith(QLatin1Char('R')) ? direita && direitaCodigo : esquerdaCodigo;
            }
            return true;
        };
    } else if (modelo == ModeloEtiqueta::PrecosQtde) {
        q.page.topMargin = 100;
        q.page.bottomMargin = 250;
        q.page.leftMargin = 200;
        q.page.rightMargin = 100;
        QStringList colunas{QStringLiteral("Lcod"), QStringLiteral("Llocal"), QStringLiteral("Lnome"), QStringLiteral("Lobs"),
                            QStringLiteral("Lfoto")};
        // After the five fixed columns come the pairs q1, p1 to q8, p8, the order in which the
        // loop over the prices pushes them.
        for (int i = 1; i <= 8; ++i)
            colunas << QStringLiteral("q%1").arg(i) << QStringLiteral("p%1").arg(i);
        r->linhas = std::make_unique<MemoryRowSource>(colunas);
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        for (const auto& e : etiquetas) {
            std::vector<QVariant> linha{e.codigo, e.local, e.nome, obs, etqFoto(e.foto)};
            // Each row needs all eight pairs. A product with three prices gets three pairs and ten
            // empty texts, and prices beyond the eighth are not printed. Quantities and prices are
            // turned into Brazilian text here, with no decimals and with two, which is why their
            // fields have no mask.
            for (size_t i = 0; i < 8; ++i) {
                if (i < e.precosQtde.size()) {
                    linha.push_back(e.precosQtde[i].first.toBrazilian(0, true));
                    linha.push_back(e.precosQtde[i].second.toBrazilian(2, true));
                } else {
                    linha.push_back(QString());
                    linha.push_back(QString());
                }
            }
            r->linhas->append(linha);
        }
        Band& b = q.addBand(BandKind::Detail, 524);
        etqPequena(b, QStringLiteral("L"), 0, false);
        etqTexto(b, 931, 21, 260, 45, QStringLiteral("Qtde.Mínima"), 10, true);
        etqTexto(b, 1207, 21, 300, 45, QStringLiteral("Preço"), 10, true);
        // Tops of the eight price lines, set by hand at slightly uneven steps. The last ends at
        // 519, just inside the band's 524.
        static const int topos[8] = {85, 143, 198, 254, 312, 368, 421, 474};
        for (int i = 0; i < 8; ++i) {
            etqCampo(b, 931, topos[i], 260, 45, QStringLiteral("q%1").arg(i + 1), 10, false).withName(QStringLiteral("q%1").arg(i + 1));
            etqCampo(b, 1201, topos[i], 300, 45, QStringLiteral("p%1").arg(i + 1), 10, false).withName(QStringLiteral("p%1").arg(i + 1));
        }
        MemoryRowSource* fonte = r->linhas.get();
        b.beforePrint = [fonte](Band& band) {
            band.element(QStringLiteral("Lbarra"))->visible = !fonte->text(QStringLiteral("Lcod")).isEmpty();
            return true;
        };
    } else {
        // With no top or bottom margin, two bands of 1484 take 2968 of the 2970 available on A4,
        // so there are two labels per page and hardly any room for the band to grow.
        q.page.topMargin = 0;
        q.page.bottomMargin = 0;
        q.page.leftMargin = 170;
        q.page.rightMargin = 37;
        r->linhas = std::make_unique<MemoryRowSource>(
            QStringList{QStringLiteral("Lcod"), QStringLiteral("Lcaixa"), QStringLiteral("Llocal"), QStringLiteral("Lnome"),
                        QStringLiteral("Lfoto")});
        for (const auto& e : etiquetas)
            r->linhas->append({e.codigo, QVariant::fromValue(e.qtdeCaixa), e.local, e.nome, etqFoto(e.foto)});
        Band& b = q.addBand(BandKind::Detail, 1484);
        b.addImage(3, 146, 749, 500, QStringLiteral("Lfoto")).withName(QStringLiteral("Lfoto"));
        etqTexto(b, 788, 146, 270, 90, QStringLiteral("Código:"), 20);
        etqCampo(b, 1064, 146, 800, 90, QStringLiteral("Lcod"), 20).withName(QStringLiteral("Lcod"));
        etqTexto(b, 773, 246, 285, 90, QStringLiteral("Qtd. Cx:"), 20);
        etqCampo(b, 1064, 246, 500, 90, QStringLiteral("Lcaixa"), 20, false).withMask(QStringLiteral("#,##0.##"));
        etqTexto(b, 844, 347, 214, 90, QStringLiteral("Local:"), 20);
        etqCampo(b, 1064, 347, 800, 90, QStringLiteral("Llocal"), 20, false);
        b.addBarcode(1000, 445, 700, 201, BarcodeType::Code128, QStringLiteral("Lcod")).withName(QStringLiteral("Lbarra"));
        etqCampo(b, 5, 651, 1797, 273, QStringLiteral("Lnome"), 20).wrap();
        // A ruled table, split in the middle at 900, that prints blank: no column of the source
        // feeds its cells.
        b.addFrame(5, 926, 1797, 415);
        b.addLine(900, 926, 0, 415);
        // Both halves have the same three columns, the second moved by 900, so the dividers at 489
        // and 688 appear again at 1389 and 1588.
        for (int metade = 0; metade < 2; ++metade) {
            const int dx = metade * 900;
            etqTexto(b, dx + 20, 939, 300, 45, QStringLiteral("Nome"), 10, true);
            etqTexto(b, dx + 500, 939, 180, 45, QStringLiteral("Qtde"), 10, true);
            etqTexto(b, dx + 700, 939, 180, 45, QStringLiteral("Data"), 10, true);
            b.addLine(dx + 489, 926, 0, 415);
            b.addLine(dx + 688, 926, 0, 415);
        }
        // The first line closes the title row, and the seven lines together leave seven blank rows
        // down to the bottom of the frame at 1341, or 14 entries counting both halves.
        for (int y : {984, 1035, 1085, 1135, 1185, 1236, 1286})
            b.addLine(5, y, 1797, 0);
        MemoryRowSource* fonte = r->linhas.get();
        // The hook captures the row source and not the unique_ptr, so it stays valid when the
        // result is moved to the caller, as long as linhas is not replaced.
        b.beforePrint = [fonte](Band& band) {
            band.element(QStringLiteral("Lbarra"))->visible = !fonte->text(QStringLiteral("Lcod")).isEmpty();
            return true;
        };
    }
    // Set once for the three layouts, after each branch has created its own rows. An empty list of
    // labels leaves a source without rows, so no label band has anything to print.
    q.source = r->linhas.get();
    return r;
}

}  // namespace products::forms
