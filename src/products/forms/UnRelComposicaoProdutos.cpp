/*
 * Lays out a product's technical sheet and loads its data. The constructor only sets the SQL and
 * builds the bands; AbreConsultas, called after the input fields are filled, binds the product id
 * to the four queries, opens them and loads the photo. The product query drives the detail band,
 * and the sub-detail bands print below it in the order they were added: the photo, then a header
 * and a list for each of the three kinds of item. Headers and photo have no query, so small
 * in-memory sources decide whether they print: one row prints the band once, no row leaves it out.
 */
#include "products/forms/UnRelComposicaoProdutos.h"

#include "platform/core/Format.h"
#include "products/UnPrecificacaoProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresProduto.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>

using namespace platform::report;
using products::ListaComposicao;

Tfrmrel_ComposicaoProdutos::Tfrmrel_ComposicaoProdutos(QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      QrProduto(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      QrMateriaPrima(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      QrInsumo(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      QrServico(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmrel_ComposicaoProdutos"));
    setWindowTitle(QStringLiteral("Relátorio de Composição de Produtos"));
    qr.title = QStringLiteral("Ficha Técnica do Produto");
    const int largura = qr.page.printableWidth();
    QRLabel1->text = QStringLiteral("Ficha Técnica do Produto");
    QRLabel1->font.setPointSizeF(14);
    QRLabel1->x = 0;
    // The title ends 420 before the right edge and the logo starts 400 before it, which leaves a
    // gap of 20 so that they cannot overlap.
    QRLabel1->width = largura - 420;
    imgLogoMarca->x = largura - 400;
    imgLogoMarca->fit = ImageFit::Centre;

    QrProduto.setSql(products::SqlFichaProduto());
    QrMateriaPrima.setSql(products::SqlFichaLista(ListaComposicao::Componentes));
    QrInsumo.setSql(products::SqlFichaLista(ListaComposicao::Insumos));
    QrServico.setSql(products::SqlFichaLista(ListaComposicao::Servicos));
    // The bands below receive plain pointers to these sources, so they must exist before the
    // layout is built and live as long as the report. They in turn read the queries, which are
    // declared earlier in the class and are therefore destroyed after them.
    produto_ = std::make_unique<QueryRowSource>(QrProduto);
    materias_ = std::make_unique<QueryRowSource>(QrMateriaPrima);
    insumos_ = std::make_unique<QueryRowSource>(QrInsumo);
    servicos_ = std::make_unique<QueryRowSource>(QrServico);
    qr.source = produto_.get();

    // The product.
    Band& d = *DetailBand1;
    d.height = 470;
    d.addText(0, 10, 200, 50, QStringLiteral("Produto:")).bold();
    lblNomeProduto = &d.addText(210, 10, largura - 210, 50, QString()).withName(QStringLiteral("lblNomeProduto")).bold();
    lblCodigoInterno = &d.addText(0, 65, largura, 50, QString()).withName(QStringLiteral("lblCodigoInterno"));
    d.addText(0, 130, largura, 50, QStringLiteral("Informações do Produto")).bold().withSize(11);
    const std::pair<const char*, const char*> linhas[] = {
        {"Tipo do Produto:", "NM_TP_PRODUTO"},       {"Grupo do Produto:", "NM_GR_PRODUTO"},
        {"Aplicação do Produto:", "NM_ATIVIDADE"},   {"Centro de Custo:", "NM_CENTRO_CUSTO"},
        {"Especificações Técnicas:", "TX_ESPECIFICACOES"},
    };
    // The five rows are 50 apart, from 190 to 390, which leaves y at 440 and puts the photo
    // caption at 450. Adding a row moves the caption down by itself, but not the fixed height of
    // the band.
    int y = 190;
    for (auto [rotulo, campo] : linhas) {
        d.addText(0, y, 420, 45, QString::fromUtf8(rotulo)).bold();
        Element& e = d.addField(430, y, largura - 430, 45, QString::fromLatin1(campo));
        if (QLatin1String(campo) == QLatin1String("TX_ESPECIFICACOES"))
            e.wrap();
        y += 50;
    }
    d.addText(0, y + 10, 420, 45, QStringLiteral("Imagem do Produto:")).bold();

    // The photo, only when the product has one.
    foto_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("X")});
    // The band starts with no height and an empty source, so it takes no space until
    // CarregaFotoProduto adds a row and sets the height.
    Band& foto = qr.addBand(BandKind::SubDetail, 0);
    foto.name = QStringLiteral("ChildBandFoto");
    foto.source = foto_.get();
    imgFoto = &foto.addImage(0, 0, largura / 2, 0).withName(QStringLiteral("imgFoto")).withFit(ImageFit::Centre);

    // The three lists, each under its header.
    struct Lista {
        const char* titulo;
        const char* membro;
        RowSource* linhas;
        bool dadosProduto;
    };
    const Lista listas[3] = {{"Componentes do Produto", "Componente", materias_.get(), true},
                             {"Insumos Utilizados", "Insumo", insumos_.get(), false},
                             {"Serviços Aplicados", "Serviço", servicos_.get(), false}};
    // Left edges of the five columns, shared by the titles and the fields so that they stay
    // aligned. Each column runs to the start of the next less 10: the name column goes from 180 to
    // 1100 and is 910 wide. The last one runs to the right margin.
    const int colunas[5] = {0, 180, 1100, 1400, 1720};
    for (int i = 0; i < 3; ++i) {
        const Lista& l = listas[i];
        cabecalho_[i] = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("X")});
        // This single row never changes and does not depend on the list's query, which is why the
        // header prints over an empty list as well.
        cabecalho_[i]->append({1});
        // Only the components header carries the two lines of product data. They need 170 more, so
        // that header is 310 high and its column titles start at 255 instead of 85.
        const int extra = l.dadosProduto ? 170 : 0;
        Band& h = qr.addBand(BandKind::SubDetail, 140 + extra);
        h.name = QStringLiteral("Cabecalho%1").arg(i + 1);
        h.source = cabecalho_[i].get();
        h.addLine(0, 10, largura, 0).withPen(6);
        h.addText(0, 25, largura, 50, QString::fromUtf8(l.titulo)).bold().withSize(11);
        if (l.dadosProduto) {
            // The product's unit, weights and measures come from its own row.
            Element& medidas = h.addExpression(0, 85, largura, 45, [this](const Context&) -> QVariant {
                // The expression runs while the report prints, not here, so it reads the record
                // that AbreConsultas opened. When the product is not found the line is left blank.
                if (QrProduto.recordCount() == 0)
                    return QString();
                auto texto = [this](const char* c) { return QrProduto.fieldByName(QString::fromLatin1(c)).asString(); };
                auto numero = [this](const char* c, const char* mascara) {
                    return platform::formatFloat(QrProduto.fieldByName(QString::fromLatin1(c)).asDecimal(),
                                                 QString::fromLatin1(mascara));
                };
                return QStringLiteral("Unidade: %1    Peso Bruto: %2 Kg    Peso Líquido: %3 Kg")
                    .arg(texto("DS_UNIDADE").trimmed(), numero("PESO_BRUTO", "###,###0.000"),
                         numero("PESO_LIQUIDO", "###,###0.000"));
            });
            medidas.withName(QStringLiteral("lblPesos"));
            h.addExpression(0, 135, largura, 45, [this](const Context&) -> QVariant {
                 auto numero = [this](const char* c, const char* mascara) {
                     return platform::formatFloat(QrProduto.fieldByName(QString::fromLatin1(c)).asDecimal(),
                                                  QString::fromLatin1(mascara));
                 };
                 return QStringLiteral("Medidas (C x L x A): %1 x %2 x %3 cm    Volume: %4 cm3")
                     .arg(numero("VL_COMPRIMENTO", "#,##0.0"), numero("VL_LARGURA", "#,##0.0"),
                          numero("VL_ALTURA", "#,##0.0"), numero("VL_VOLUME_UNIT", "###,###,##0.0"));
             }).withName(QStringLiteral("lblMedidas"));
        }
        const QString titulos[5] = {QStringLiteral("Nº Item"), QString::fromUtf8(l.membro), QStringLiteral("Cód. Interno"),
                                    QStringLiteral("Quantidade"), QStringLiteral("Unidade")};
        for (int c = 0; c < 5; ++c)
            h.addText(colunas[c], 85 + extra, (c < 4 ? colunas[c + 1] : largura) - colunas[c] - 10, 45, titulos[c]).bold();

        // Added right after its header, since the order of the addBand calls is the order on
        // paper. The three queries must all return the column names used below, as one layout
        // serves them all.
        Band& b = qr.addBand(BandKind::SubDetail, 50);
        b.name = QStringLiteral("Lista%1").arg(i + 1);
        b.source = l.linhas;
        b.addField(colunas[0], 0, 160, 45, QStringLiteral("NO_ITEM"));
        b.addField(colunas[1], 0, colunas[2] - colunas[1] - 10, 45, QStringLiteral("NM_MEMBRO"));
        b.addField(colunas[2], 0, colunas[3] - colunas[2] - 10, 45, QStringLiteral("CD_MEMBRO"));
        // Quantities keep six decimals and align to the right, so the decimal marks line up down
        // the column and very small amounts remain visible.
        b.addField(colunas[3], 0, colunas[4] - colunas[3] - 10, 45, QStringLiteral("QT_UTILIZADA"))
            .withMask(QStringLiteral("###,##0.000000"))
            .align(Qt::AlignRight | Qt::AlignVCenter);
        b.addField(colunas[4], 0, largura - colunas[4], 45, QStringLiteral("DS_UNIDADE"));
    }
}

Tfrmrel_ComposicaoProdutos::~Tfrmrel_ComposicaoProdutos() = default;

// Call it after setting the product fields and before each preview or print. Each query is closed
// first so that it runs again with the new id instead of keeping the rows of the previous product.
void Tfrmrel_ComposicaoProdutos::AbreConsultas()
{
    for (platform::db::Query* q : {&QrProduto, &QrMateriaPrima, &QrInsumo, &QrServico}) {
        q->close();
        q->setParam(QStringLiteral("idProduto"), itCodProduto);
        q->open();
    }
    // Name and internal code come from what the caller filled in, not from the product query. A
    // blank code drops its label too, so that no "Código Interno:" is printed with nothing after
    // it.
    lblNomeProduto->text = itNomeProduto;
    const QString codigo = itCdInternoProduto.trimmed();
    lblCodigoInterno->text = codigo.isEmpty() ? QString() : QStringLiteral("Código Interno: ") + codigo;
    CarregaFotoProduto();
}

// Clears the previous photo before looking for a new one, so every early return below leaves the
// source empty and the band off the page. That is the outcome for a blank internal code, a missing
// file or a picture that QImage cannot read.
void Tfrmrel_ComposicaoProdutos::CarregaFotoProduto()
{
    foto_->clear();
    imgFoto->image = QImage();
    imgFoto->height = 0;
    if (itCdInternoProduto.trimmed().isEmpty())
        return;
    const QString arquivo = RetornaFotoProduto(itCodProduto);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    QImage imagem(arquivo);
    if (imagem.isNull())
        return;
    imgFoto->image = imagem;
    // The picture's height at its width on the page, at most a third of it.
    const int largura = imgFoto->width;
    // Multiplying before dividing matters with integers. For a width of 900 on the page, a picture
    // of 1200 by 800 gives 800 * 900 / 1200 = 600, while 800 / 1200 first would give 0. A picture
    // of 1200 by 1600 would give 1200 and is held to 900. The inner max avoids a division by zero.
    const int altura = std::min(900, imagem.height() * largura / std::max(1, imagem.width()));
    imgFoto->height = altura;
    foto_->append({1});
    // The band is found by the name given in the constructor, so the two texts must stay equal.
    // Without this step the band would keep its height of 0 although the image has one.
    for (const auto& b : qr.bands())
        if (b->name == QLatin1String("ChildBandFoto"))
            b->height = altura;
}
