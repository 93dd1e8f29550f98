#include "printing/forms/UnImpressaoORS1.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutServico.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using namespace printing::forms::servico;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaORS = Qt::AlignRight | Qt::AlignVCenter;
const QColor kCinzaORS(225, 225, 225);
const QString kPrecoORS = QStringLiteral("#,##0.00");
const QString kSubtotalORS = QStringLiteral("###,##0.00");
// The observations' frame before it grows: four lines.
const int kAlturaObservacoesORS = 200;

// The footer of the quote's parts: date, time and page, and the type's
// footer picture on the document's last page.
void rodapeVisita(ParteLayout& p)
{
    Band& f = RodapePadrao(p, false);
    f.addImage(0, 110, 1900, 200).withName(QStringLiteral("imgRodape")).withFit(ImageFit::KeepAspect).lastPageOnly =
        true;
}

void aplicaRodapeVisita(ParteLayout& p, int idNatOperacao)
{
    Element* imagem = p.el("imgRodape");
    AplicaRodape(*imagem, idNatOperacao);
    p.qr.band(BandKind::PageFooter)->height = imagem->visible ? 320 : 110;
}

void colunasVisita(ParteLayout& p, Band& b, int y,
                   std::initializer_list<std::tuple<int, int, const char*, const char*>> colunas)
{
    for (const auto& [x, w, t, nome] : colunas) {
        Element& e = rotulo(b, x, y, w, QString::fromUtf8(t)).withBackground(kCinzaORS);
        if (nome)
            e.withName(QLatin1String(nome)).align(kDireitaORS);
    }
}

}  // namespace

ContextoVisita LeContextoVisita(int idNfComercio)
{
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    ContextoVisita c;
    c.omitirPrecoProduto = textoDe(doc, "ST_OMITIR_VL_PRODUTO") == QLatin1String("S");
    c.omitirPrecoServico = textoDe(doc, "ST_OMITIR_VL_SERVICO") == QLatin1String("S");
    c.planoPagto = textoDe(doc, "NM_PLANO_PAGTO");
    if (c.planoPagto.isEmpty())
        c.planoPagto = QStringLiteral("<NENHUM>");
    c.tipoFrete = textoDe(doc, "DS_TP_FRETE");
    return c;
}

int LinhasObservacoes(const QString& texto)
{
    int linhas = 0, caracteres = 0;
    for (const QChar ch : texto) {
        if (ch == QLatin1Char('\r'))
            continue;  // a stored CR LF is one break
        ++caracteres;
        if (ch == QLatin1Char('\n') || caracteres > 38) {
            ++linhas;
            caracteres = 0;
        }
    }
    return linhas;
}

TfrmOrcamentoVisitaTecnica::TfrmOrcamentoVisitaTecnica(ModeloVisita modelo) : modelo_(modelo)
{
    qr.title = QStringLiteral("Orçamento de Visita Técnica");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    Band& t = qr.addBand(BandKind::Title, 380);
    t.addLine(0, 2, 1900, 0);
    campo(*this, t, 0, 15, QStringLiteral("Para:"), 100, "NM_PESSOA", 1300).bold();
    campo(*this, t, 1450, 15, QStringLiteral("Código:"), 140, "CD_PESSOA", 310);
    texto(t, 100, 60, 1800, 40, "lblEndereco");
    texto(t, 100, 105, 900, 40, "lblCidade");
    campo(*this, t, 1000, 105, QStringLiteral("CEP:"), 80, "lblCEP", 300);
    texto(t, 0, 150, 150, 40, "lblCNPJ").bold();
    texto(t, 150, 150, 600, 40, "NO_CNPJ_CPF");
    texto(t, 800, 150, 120, 40, "lblIE").bold();
    texto(t, 920, 150, 600, 40, "NO_IE_RG");
    campo(*this, t, 0, 195, QStringLiteral("A / C:"), 110, "NM_CONTATO", 700);
    campo(*this, t, 850, 195, QStringLiteral("Depto:"), 110, "DS_DEPARTAMENTO", 940);
    campo(*this, t, 0, 240, QStringLiteral("Fone:"), 100, "NO_FONE", 500);
    campo(*this, t, 650, 240, QStringLiteral("Fax:"), 80, "NO_FAX", 450);
    campo(*this, t, 1200, 240, QStringLiteral("E-mail:"), 120, "DS_EMAIL", 580);
    t.addLine(0, 295, 1900, 0);
    texto(t, 0, 310, 1400, 55, "lblTitulo").withSize(12).bold();
    campo(*this, t, 1450, 315, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 300);
    if (modelo == ModeloVisita::ORS2) {
        qr.addBand(BandKind::Detail, 20);
        RodapeSistema(*this);
    }
}

void TfrmOrcamentoVisitaTecnica::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = c.iCopias;
    qr.source = &umaLinha();
    IBQ_Pedido = AbreDocumentoServico(idNfComercio);
    const platform::db::Rows& doc = IBQ_Pedido;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    empresa_->preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    // Without the billing address the address lines stay blank.
    if (!doc["ID_END_FATURAMENTO"].isNull() && !doc["FAT_LOGRADOURO"].isNull()) {
        poe("lblEndereco", s("FAT_LOGRADOURO") + QStringLiteral(" Nº ") + s("FAT_NUMERO") + QStringLiteral(", ") +
                               s("FAT_COMPLEMENTO") + QStringLiteral(" - ") + s("FAT_BAIRRO"));
        poe("lblCidade", s("FAT_CIDADE") + QStringLiteral(" - ") + s("FAT_UF"));
        poe("lblCEP", s("FAT_CEP").left(5) + QLatin1Char('-') + s("FAT_CEP").mid(5, 3));
    }
    const bool fisica = s("TP_PESSOA") == QLatin1String("F");
    poe("lblCNPJ", fisica ? QStringLiteral("CPF :") : QStringLiteral("CNPJ :"));
    poe("lblIE", fisica ? QStringLiteral("RG :") : QStringLiteral("I.E :"));
    poe("NO_CNPJ_CPF", FormataCNPJCPF(s("CNPJ_DESTINATARIO")));
    poe("NO_IE_RG", s("IE_DESTINATARIO"));
    for (const char* campo : {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_EMAIL"})
        poe(campo, s(campo));
    const QString titulo = modelo_ == ModeloVisita::ORS1 ? c.NmImpressao : s("NM_IMPRESSAO");
    poe("lblTitulo",
        titulo + QStringLiteral(" - ") + s("DS_SERIE_NF") + QStringLiteral(" - Nº ") + s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", dataDe(doc, "DT_EMISSAO"));
}

TfrmOrcamentoVisitaTecnica3::TfrmOrcamentoVisitaTecnica3()
{
    qr.title = QStringLiteral("Orçamento de Visita Técnica - Equipamentos");
    qr.printIfEmpty = false;
    Band& d = qr.addBand(BandKind::Detail, px(105));
    d.name = QStringLiteral("QRGroup1");
    d.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(d, 0, 15, 450, QStringLiteral("Descrição do Equipamento"));
    d.addField(450, 15, 1450, 40, QStringLiteral("DS_PRODUTO")).bold();
    rotulo(d, 0, 60, 130, QStringLiteral("Modelo:"));
    d.addField(130, 60, 500, 40, QStringLiteral("NM_MODELO"));
    rotulo(d, 650, 60, 160, QStringLiteral("Nº Série:"));
    d.addField(810, 60, 450, 40, QStringLiteral("NO_SERIE"));
    rotulo(d, 1300, 60, 170, QStringLiteral("Voltagem:"));
    d.addField(1470, 60, 430, 40, QStringLiteral("DS_VOLTAGEM"));
    rotulo(d, 0, 110, 600, QStringLiteral("Defeito Reclamado ( Sintoma ):"));
    memo(*this, d, 0, 155, 1900, 40, "TX_DEFEITO_CLIENTE");
    d.beforePrint = [this](Band& b) {
        const QString defeito = qr.source->text(QStringLiteral("TX_DEFEITO_CLIENTE"));
        const bool tem = !defeito.trimmed().isEmpty();
        poe("TX_DEFEITO_CLIENTE", defeito);
        mostra("TX_DEFEITO_CLIENTE", tem);
        b.height = px(tem ? 105 : 67);
        return true;
    };
    Band& f = qr.addChild(d, 100);
    f.name = QStringLiteral("QRBand4");
    rotulo(f, 0, 5, 600, QStringLiteral("Defeito Encontrado ( Causa ):"));
    memo(*this, f, 0, 50, 1900, 40, "TX_INFORMACOES_TECNICAS");
    f.beforePrint = [this](Band&) {
        const QString encontrado = qr.source->text(QStringLiteral("TX_INFORMACOES_TECNICAS"));
        poe("TX_INFORMACOES_TECNICAS", encontrado);
        return !encontrado.trimmed().isEmpty();
    };
    rodapeVisita(*this);
}

void TfrmOrcamentoVisitaTecnica3::Abre(int idNfComercio)
{
    IBQ_NF_COMERCIO_SERIE = AbreSeriesServico(idNfComercio);
    qr.source = &fonte(IBQ_NF_COMERCIO_SERIE);
    aplicaRodapeVisita(*this, AbreDocumentoServico(idNfComercio)["ID_NAT_OPERACAO"].asInteger());
}

TfrmOrcamentoVisitaTecnica4::TfrmOrcamentoVisitaTecnica4()
{
    qr.title = QStringLiteral("Orçamento de Visita Técnica - Peças");
    qr.printIfEmpty = false;
    Band& t = qr.addBand(BandKind::Title, 110);
    t.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(t, 0, 12, 800, QStringLiteral("Peças a Serem Substituídas:"));
    colunasVisita(*this, t, 60,
                  {{0, 250, "Código", nullptr},
                   {250, 850, "Descrição", nullptr},
                   {1100, 150, "Unid.", nullptr},
                   {1250, 200, "Qtde", nullptr},
                   {1450, 220, "Preço Unit.", "lblPrecoUnit"},
                   {1670, 230, "Preço Total", "lblPrecoTotal"}});
    Band& d = qr.addBand(BandKind::Detail, 45);
    texto(d, 0, 0, 250, 40, "CD_PRODUTO");
    memo(*this, d, 250, 0, 850, 40, "NM_PRODUTO");
    texto(d, 1110, 0, 140, 40, "DS_UNIDADE");
    texto(d, 1250, 0, 200, 40, "QT_PRODUTO").align(kDireitaORS);
    texto(d, 1450, 0, 220, 40, "VL_UNITARIO").align(kDireitaORS);
    texto(d, 1670, 0, 230, 40, "VL_TOTAL_ITEM").align(kDireitaORS);
    d.beforePrint = [this](Band&) {
        const RowSource& r = *qr.source;
        poe("CD_PRODUTO", r.text(QStringLiteral("CD_PRODUTO")));
        poe("NM_PRODUTO", r.text(QStringLiteral("NM_PRODUTO")));
        poe("DS_UNIDADE", r.text(QStringLiteral("DS_UNIDADE")));
        const Decimal qt = r.decimal(QStringLiteral("QT_PRODUTO")), unit = r.decimal(QStringLiteral("VL_UNITARIO"));
        poe("QT_PRODUTO", Mascara(qt, mascaraQuantidade_));
        poe("VL_UNITARIO", platform::formatFloat(unit, kPrecoORS));
        poe("VL_TOTAL_ITEM", omitir_ ? QString() : platform::formatFloat(qt * unit, kPrecoORS));
        return true;
    };
    Band& s = qr.addBand(BandKind::Summary, 60);
    s.addLine(1300, 3, 600, 0).withPen(1);
    rotulo(s, 1100, 12, 470, QStringLiteral("Sub-Total de Peças:")).align(kDireitaORS);
    texto(s, 1570, 12, 330, 40, "VL_PRODUTOS").align(kDireitaORS).bold();
    rodapeVisita(*this);
}

void TfrmOrcamentoVisitaTecnica4::Abre(int idNfComercio, const ContextoVisita& contexto)
{
    omitir_ = contexto.omitirPrecoProduto;
    mascaraQuantidade_ = LeParametrosImpressao().mascaraQuantidade;
    IBQ_Produtos = AbreItensServico(idNfComercio);
    qr.source = &fonte(IBQ_Produtos);
    for (const char* nome : {"lblPrecoUnit", "lblPrecoTotal", "VL_UNITARIO"})
        mostra(nome, !omitir_);
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    poe("VL_PRODUTOS", doc.eof() ? QString() : platform::formatFloat(doc["VL_PRODUTOS"].asDecimal(), kSubtotalORS));
    aplicaRodapeVisita(*this, doc.eof() ? 0 : doc["ID_NAT_OPERACAO"].asInteger());
}

TfrmOrcamentoVisitaTecnica1::TfrmOrcamentoVisitaTecnica1()
{
    qr.title = QStringLiteral("Orçamento de Visita Técnica - Serviços");
    qr.printIfEmpty = false;
    Band& t = qr.addBand(BandKind::Title, 110);
    t.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(t, 0, 12, 800, QStringLiteral("Serviço Executado ( Ação ):"));
    colunasVisita(*this, t, 60,
                  {{0, 250, "Código", nullptr},
                   {250, 850, "Descrição dos Serviços", nullptr},
                   {1100, 150, "Unid.", nullptr},
                   {1250, 200, "Qtde", nullptr},
                   {1450, 220, "Preço Unit.", "lblPrecoUnitServ"},
                   {1670, 230, "Preço Total", "lblPrecoTotalServ"}});
    Band& d = qr.addBand(BandKind::Detail, 45);
    texto(d, 0, 0, 250, 40, "CD_SERVICO");
    memo(*this, d, 250, 0, 850, 40, "DS_SERVICO_NF");
    texto(d, 1110, 0, 140, 40, "DS_UNIDADE");
    texto(d, 1250, 0, 200, 40, "QT_SERVICO").align(kDireitaORS);
    texto(d, 1450, 0, 220, 40, "VL_UNITARIO").align(kDireitaORS);
    texto(d, 1670, 0, 230, 40, "VL_TOTAL_SERVICO").align(kDireitaORS);
    d.beforePrint = [this](Band&) {
        const RowSource& r = *qr.source;
        poe("CD_SERVICO", r.text(QStringLiteral("CD_SERVICO")));
        poe("DS_SERVICO_NF", r.text(QStringLiteral("DS_SERVICO_NF")));
        poe("DS_UNIDADE", r.text(QStringLiteral("DS_UNIDADE")));
        const Decimal qt = r.decimal(QStringLiteral("QT_SERVICO")), unit = r.decimal(QStringLiteral("VL_UNITARIO"));
        poe("QT_SERVICO", Mascara(qt, mascaraQuantidade_));
        poe("VL_UNITARIO", omitir_ ? QString() : platform::formatFloat(unit, kPrecoORS));
        poe("VL_TOTAL_SERVICO", omitir_ ? QString() : platform::formatFloat(qt * unit, kPrecoORS));
        poe("TX_COMPLEMENTAR", r.text(QStringLiteral("TX_COMPLEMENTAR")));
        return true;
    };
    Band& e = qr.addChild(d, 95);
    rotulo(e, 250, 5, 600, QStringLiteral("Especificações Técnicas:"));
    memo(*this, e, 250, 50, 1650, 40, "TX_COMPLEMENTAR");
    e.beforePrint = [this](Band&) { return especificacoes_; };
    Band& s = qr.addBand(BandKind::Summary, 60);
    s.addLine(1300, 3, 600, 0).withPen(1);
    rotulo(s, 1100, 12, 470, QStringLiteral("Sub-Total de Serviços:")).align(kDireitaORS);
    texto(s, 1570, 12, 330, 40, "VL_SERVICO").align(kDireitaORS).bold();
    rodapeVisita(*this);
}

void TfrmOrcamentoVisitaTecnica1::Abre(int idNfComercio, const ContextoVisita& contexto)
{
    omitir_ = contexto.omitirPrecoServico;
    IBQ_Servicos = AbreServicosServico(idNfComercio);
    qr.source = &fonte(IBQ_Servicos);
    for (const char* nome : {"lblPrecoUnitServ", "lblPrecoTotalServ"})
        mostra(nome, !omitir_);
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    mascaraQuantidade_ = LeParametrosServico().mascaraQuantidadeServico;
    especificacoes_ = textoDe(doc, "CT_ESPECIFICACOES_TECNICAS") == QLatin1String("S");
    poe("VL_SERVICO", doc.eof() ? QString() : platform::formatFloat(doc["VL_SERVICO"].asDecimal(), kSubtotalORS));
    aplicaRodapeVisita(*this, doc.eof() ? 0 : doc["ID_NAT_OPERACAO"].asInteger());
}

TfrmOrcamentoVisitaTecnica2::TfrmOrcamentoVisitaTecnica2(ModeloVisita modelo) : modelo_(modelo)
{
    const bool ors1 = modelo == ModeloVisita::ORS1;
    qr.title = QStringLiteral("Orçamento de Visita Técnica - Totais");
    Band& t = qr.addBand(BandKind::Title, ors1 ? 160 : 70);
    t.addLine(0, 5, 1900, 0);
    if (ors1) {
        campo(*this, t, 0, 15, QStringLiteral("Valor IPI:"), 170, "VL_IPI", 250).align(kDireitaORS);
        campo(*this, t, 500, 15, QStringLiteral("Valor Frete:"), 200, "VL_FRETE", 250).align(kDireitaORS);
        rotulo(t, 1000, 15, 320, QStringLiteral("Valor do Desconto:")).withName(QStringLiteral("lblDesconto"));
        texto(t, 1320, 15, 250, 40, "VL_DESCONTO").align(kDireitaORS);
        rotulo(t, 1100, 80, 400, QStringLiteral("VALOR TOTAL:")).withSize(11).align(kDireitaORS);
        texto(t, 1500, 75, 400, 55, "VL_LIQUIDO").withSize(11).bold().align(kDireitaORS);
    } else {
        rotulo(t, 1100, 15, 400, QStringLiteral("Total:")).withSize(11).align(kDireitaORS);
        texto(t, 1500, 10, 400, 55, "VL_LIQUIDO").withSize(11).bold().align(kDireitaORS);
    }
    Band& s = qr.addBand(BandKind::Summary, kAlturaObservacoesORS + 80);
    s.name = QStringLiteral("QRBand3");
    s.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(s, 0, 15, 400, QStringLiteral("Observações:"));
    s.addFrame(0, 60, 1000, kAlturaObservacoesORS).withName(QStringLiteral("shpObservacoes")).withPen(2);
    memo(*this, s, 10, 65, 980, kAlturaObservacoesORS - 10, "TX_OBS_NF");
    struct Linha {
        const char* rotulo;
        const char* nome;
    };
    const std::vector<Linha> linhas =
        ors1 ? std::vector<Linha>{{"Condições de Pagto:", "NM_PLANO_PAGTO"}, {"Garantia dos Serviços:", "GARANTIA"},
                                  {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"}, {"Tipo de Frete:", "DS_TP_FRETE"},
                                  {"Transportadora:", "NM_TRANSPORTADORA"},  {"Sua Referência:", "DS_PEDIDO_CLIENTE"},
                                  {"Validade deste Orçamento:", "VALIDADE"}}
             : std::vector<Linha>{{"Plano de Pagto:", "NM_PLANO_PAGTO"},
                                  {"Tipo de Frete:", "DS_TP_FRETE"},
                                  {"Sua Referência:", "DS_PEDIDO_CLIENTE"},
                                  {"Validade deste Orçamento:", "VALIDADE"}};
    int y = 60;
    for (const Linha& l : linhas) {
        campo(*this, s, 1030, y, QString::fromUtf8(l.rotulo), 420, l.nome, 450);
        y += 45;
    }
    // The closing: the seller, the client's acceptance.
    Band& f = qr.addChild(s, ors1 ? 380 : 330);
    f.name = QStringLiteral("QRBandFecho");
    f.addText(0, 20, 1900, 40, QStringLiteral("Estamos à sua disposição para os esclarecimentos que se"));
    f.addText(0, 65, 1900, 40, QStringLiteral("fizerem necessários."));
    f.addText(0, 120, 900, 40, QStringLiteral("Atenciosamente,"));
    texto(f, 0, 170, 900, 40, "NM_VENDEDOR").bold();
    texto(f, 0, 215, 900, 40, "NM_E_MAIL");
    f.addText(1000, 120, 900, 40, QStringLiteral("Declaro estar de acordo com as condições acima."));
    f.addText(1000, 190, 400, 40, QStringLiteral("_____/_____/________")).align(Qt::AlignCenter);
    f.addText(1000, 235, 400, 40, QStringLiteral("Data")).align(Qt::AlignCenter);
    f.addText(1450, 190, 450, 40, QStringLiteral("_____________________________")).align(Qt::AlignCenter);
    f.addText(1450, 235, 450, 40, QStringLiteral("Assinatura do Cliente")).align(Qt::AlignCenter);
    if (ors1)
        f.addText(0, 320, 1900, 40,
                  QStringLiteral("Obs: Retornar via fax aprovação do orçamento devidamente assinado e com carimbo do "
                                 "CNPJ."))
            .bold();
    rodapeVisita(*this);
}

void TfrmOrcamentoVisitaTecnica2::Abre(int idNfComercio, const ContextoVisita& contexto)
{
    qr.source = &umaLinha();
    IBQ_Valores = AbreDocumentoServico(idNfComercio);
    const platform::db::Rows& doc = IBQ_Valores;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    const auto d = [&](const char* campo) { return doc[campo].asDecimal(); };
    poe("VL_IPI", platform::formatFloat(d("VL_IPI"), kPrecoORS));
    poe("VL_FRETE", platform::formatFloat(d("VL_FRETE"), kSubtotalORS));
    const bool desconto = d("VL_DESCONTO") > Decimal();
    poe("VL_DESCONTO", platform::formatFloat(d("VL_DESCONTO"), kPrecoORS));
    mostra("lblDesconto", desconto);
    mostra("VL_DESCONTO", desconto);
    poe("VL_LIQUIDO", platform::formatFloat(d("VL_LIQUIDO"), kPrecoORS));
    const QString obs = doc["TX_OBS_NF"].asString();
    poe("TX_OBS_NF", obs);
    if (modelo_ == ModeloVisita::ORS1) {
        poe("NM_PLANO_PAGTO", s("NM_PLANO_PAGTO"));
        const int garantia = doc["QT_DIAS_GARANTIA"].asInteger();
        poe("GARANTIA", garantia > 0 ? QString::number(garantia) + QStringLiteral(" dias.") : QString());
        poe("DS_PRAZO_ENTREGA", s("DS_PRAZO_ENTREGA"));
        poe("DS_TP_FRETE", s("DS_TP_FRETE"));
        poe("NM_TRANSPORTADORA", s("PESQUISA_TRANSPORTADORA"));
    } else {
        poe("NM_PLANO_PAGTO", contexto.planoPagto == QLatin1String("<NENHUM>") ? QString() : contexto.planoPagto);
        poe("DS_TP_FRETE", contexto.tipoFrete);
    }
    poe("DS_PEDIDO_CLIENTE", s("DS_PEDIDO_CLIENTE"));
    // No validity given: the line stays blank, not " dias.".
    const QString validade = s("QT_DIAS_VALIDADE").trimmed();
    poe("VALIDADE", validade.isEmpty() ? QString() : validade + QStringLiteral(" dias."));
    poe("NM_VENDEDOR", s("NM_VENDEDOR"));
    poe("NM_E_MAIL", s("EMAIL_VENDEDOR"));
    // More than four lines of observations grow the frame and its band by
    // nine units a line.
    const int linhas = LinhasObservacoes(obs);
    crescimentoObservacoes = linhas > 4 ? 9 * linhas : 0;
    const int extra = px(crescimentoObservacoes);
    el("shpObservacoes")->height = kAlturaObservacoesORS + extra;
    el("TX_OBS_NF")->height = kAlturaObservacoesORS - 10 + extra;
    qr.band(BandKind::Summary)->height = kAlturaObservacoesORS + 80 + extra;
    aplicaRodapeVisita(*this, doc["ID_NAT_OPERACAO"].asInteger());
}

PartesLayout PartesVisita(int idNfComercio, ModeloVisita modelo, const ContextoVisita& contexto)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmOrcamentoVisitaTecnica>(modelo);
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    auto equipamentos = std::make_unique<TfrmOrcamentoVisitaTecnica3>();
    equipamentos->Abre(idNfComercio);
    partes.push_back(std::move(equipamentos));
    if (modelo == ModeloVisita::ORS1) {
        auto pecas = std::make_unique<TfrmOrcamentoVisitaTecnica4>();
        pecas->Abre(idNfComercio, contexto);
        partes.push_back(std::move(pecas));
        auto servicos = std::make_unique<TfrmOrcamentoVisitaTecnica1>();
        servicos->Abre(idNfComercio, contexto);
        partes.push_back(std::move(servicos));
    }
    auto totais = std::make_unique<TfrmOrcamentoVisitaTecnica2>(modelo);
    totais->Abre(idNfComercio, contexto);
    partes.push_back(std::move(totais));
    return partes;
}

bool ImprimeORS1()
{
    const int id = contextoImpressao().idNfComercio;
    MostraPreviewComposto(PartesVisita(id, ModeloVisita::ORS1, LeContextoVisita(id)),
                          QStringLiteral("previewImpressaoORS1"));
    return true;
}

bool ImprimeORS2()
{
    const int id = contextoImpressao().idNfComercio;
    MostraPreviewComposto(PartesVisita(id, ModeloVisita::ORS2, LeContextoVisita(id)),
                          QStringLiteral("previewImpressaoORS2"));
    return true;
}

}  // namespace printing::forms
