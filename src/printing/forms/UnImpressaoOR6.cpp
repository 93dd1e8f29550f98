#include "printing/forms/UnImpressaoOR6.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnMolduraImpressao.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresPessoa.h"

#include <QPainter>
#include <QPainterPath>

using namespace platform::report;
using namespace printing::forms;
using platform::Decimal;

namespace {

// The messaging-app mark beside the seller's phone: a green speech bubble
// with a white handset, drawn so the layout needs no picture file.
QImage imagemMensageiro()
{
    QImage img(96, 96, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(37, 211, 102);
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawEllipse(QRectF(8, 6, 82, 82));
    p.drawPolygon(QPolygonF({QPointF(14, 62), QPointF(6, 92), QPointF(36, 82)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(18, 16, 62, 62));
    p.setBrush(verde);
    QPainterPath fone;
    fone.moveTo(34, 30);
    fone.cubicTo(30, 42, 44, 62, 60, 66);
    fone.lineTo(66, 58);
    fone.lineTo(58, 52);
    fone.lineTo(54, 56);
    fone.cubicTo(48, 54, 42, 46, 40, 40);
    fone.lineTo(44, 36);
    fone.lineTo(40, 26);
    fone.closeSubpath();
    p.drawPath(fone);
    return img;
}

const Qt::Alignment kDireitaOR6 = Qt::AlignRight | Qt::AlignVCenter;
const QString kDinheiroOR6 = QStringLiteral("###,###,##0.00");

Element& rotuloOR6(Band& b, int x, int y, int w, const char* t)
{
    return b.addText(x, y, w, 40, QString::fromUtf8(t)).bold();
}

QString direitaOR6(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' '), true); }
QString esquerdaOR6(const QString& s, int n) { return s.rightJustified(n, QLatin1Char(' '), true); }

// Street, number and complement, then the district, CEP, city and state.
QString enderecoOR6(const platform::db::Rows& c, const char* sufixo)
{
    const auto s = [&](const char* campo) { return c[QLatin1String(campo) + QLatin1String(sufixo)].asString().trimmed(); };
    return s("NM_LOGRADOURO") + QStringLiteral(", Nº ") + s("DS_NUMERO") + QStringLiteral(" - ") + s("DS_COMPLEMENTO")
         + QLatin1Char('\n') + QStringLiteral("Bairro: ") + s("NM_BAIRRO") + QStringLiteral(" - CEP: ")
         + CepFormatado(s("NO_CEP")) + QStringLiteral(" - ") + s("NM_CIDADE") + QStringLiteral(" - ") + s("SG_ESTADO");
}

QFont fonteFixaOR6()
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(7.5);
    return f;
}

}  // namespace

TfrmOrcamentoOR6::TfrmOrcamentoOR6()
{
    qr.title = QStringLiteral("Orçamento");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    Band& t = qr.addBand(BandKind::Title, 110);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 1500, 55, "QRLabel20").withSize(12).bold();
    rotuloOR6(t, 1520, 15, 150, "Emissão:");
    texto(t, 1670, 15, 230, 40, "DT_EMISSAO");
    rotuloOR6(t, 0, 65, 140, "Cliente:");
    texto(t, 140, 65, 1760, 40, "qrlCliente");
    Band& c1 = qr.addChild(t, 90);
    rotuloOR6(c1, 0, 0, 170, "Endereço:");
    texto(c1, 170, 0, 1730, 85, "qrlEndereco").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& c2 = qr.addChild(c1, 90);
    c2.name = QStringLiteral("ChildBand2");
    rotuloOR6(c2, 0, 0, 170, "Entrega:");
    texto(c2, 170, 0, 1730, 85, "qrlEntrega").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    c2.beforePrint = [this](Band&) { return !el("qrlEntrega")->text.isEmpty(); };
    Band& c3 = qr.addChild(c2, 95);
    rotuloOR6(c3, 0, 5, 150, "Contato:");
    texto(c3, 150, 5, 800, 40, "NM_CONTATO");
    rotuloOR6(c3, 1000, 5, 250, "Departamento:");
    texto(c3, 1250, 5, 650, 40, "DS_DEPARTAMENTO");
    rotuloOR6(c3, 0, 50, 100, "Fone:");
    texto(c3, 100, 50, 400, 40, "NO_FONE");
    rotuloOR6(c3, 520, 50, 130, "Fone 2:");
    texto(c3, 650, 50, 350, 40, "NO_FONE_2");
    rotuloOR6(c3, 1000, 50, 130, "E-mail:");
    texto(c3, 1130, 50, 770, 40, "NM_E_MAIL");
    Band& c4 = qr.addChild(c3, 50);
    texto(c4, 0, 5, 1900, 40, "TX_INICIAL").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    c4.beforePrint = [this](Band&) { return !el("TX_INICIAL")->text.trimmed().isEmpty(); };
    Band& c5 = qr.addChild(c4, 55);
    const QColor cinza(220, 220, 220);
    rotuloOR6(c5, 0, 10, 120, "Item").withBackground(cinza);
    rotuloOR6(c5, 120, 10, 420, "Foto").withBackground(cinza);
    rotuloOR6(c5, 540, 10, 1360, "Descrição").withBackground(cinza);

    Band& d = qr.addBand(BandKind::Detail, 330);
    d.name = QStringLiteral("QRBand2");
    d.addField(0, 5, 120, 40, QStringLiteral("NO_ITEM"));
    d.addImage(120, 5, 400, 300).withName(QStringLiteral("imgProduto")).withFit(ImageFit::KeepAspect);
    d.addField(540, 5, 1360, 40, QStringLiteral("DS_PRODUTO_NF")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const struct {
        const char* rotulo;
        const char* campo;
        const char* mascara;
    } valores[] = {{"Qtde", "QT_PRODUTO", nullptr},           {"Unid.", "DS_UNIDADE", nullptr},
                   {"Preço Unit.", "VL_UNITARIO", nullptr},    {"% IPI", "PO_ALIQ_IPI", "##0.00"},
                   {"Valor IPI", "VL_IPI", "###,###,##0.00"},  {"Valor ICMS/ST", "VL_ICMS_SUBST", "###,###,##0.00"},
                   {"Valor Total", "VL_TOTAL_PRODUTO", "###,###,##0.00"}};
    const int largura[] = {150, 120, 230, 120, 230, 260, 250};
    for (int k = 0, x = 540; k < 7; x += largura[k], ++k) {
        rotuloOR6(d, x, 150, largura[k], valores[k].rotulo).align(kDireitaOR6);
        Element& e = d.addField(x, 195, largura[k], 40, QLatin1String(valores[k].campo))
                                      .withName(QLatin1String(valores[k].campo))
                         .align(kDireitaOR6);
        if (valores[k].mascara)
            e.withMask(QLatin1String(valores[k].mascara));
    }
    d.addLine(0, 325, 1900, 0).withPen(1);
    d.beforePrint = [this](Band&) {
        el("imgProduto")->image = FotoProduto(IBQ_Produtos["CD_PRODUTO"].asString().trimmed());
        return true;
    };

    Band& s = qr.addBand(BandKind::Summary, 420);
    s.name = QStringLiteral("QRBand4");
    const struct {
        const char* rotulo;
        const char* nome;
    } totais[] = {{"Valor Produtos:", "VL_PRODUTOS"}, {"Valor ICMS/ST:", "VL_ICMS_SUBST_NF"},
                  {"Valor IPI:", "VL_IPI_NF"},        {"Valor Frete:", "VL_FRETE"},
                  {"Outras Despesas:", "VL_DESPESAS"}, {"Desconto:", "VL_DESCONTO"}};
    for (int k = 0; k < 6; ++k) {
        rotuloOR6(s, 1200, 10 + k * 45, 350, totais[k].rotulo).align(kDireitaOR6).withName(QStringLiteral("lbl") + QLatin1String(totais[k].nome));
        texto(s, 1550, 10 + k * 45, 350, 40, totais[k].nome).align(kDireitaOR6);
    }
    rotuloOR6(s, 1200, 280, 350, "Valor DIFAL:").align(kDireitaOR6);
    s.addSum(1550, 280, 350, 40, QStringLiteral("VL_ICMS_UF_DEST")).withMask(kDinheiroOR6).align(kDireitaOR6);
    rotuloOR6(s, 1200, 330, 350, "VALOR TOTAL").align(kDireitaOR6).withSize(10);
    s.addExpression(1550, 330, 350, 45, [this](const Context& ctx) -> QVariant {
         const Decimal total = IBQ_Documento.eof() ? Decimal() : IBQ_Documento["VL_TOTAL_NF"].asDecimal();
         return platform::formatFloat(total + ctx.sum(QStringLiteral("VL_ICMS_UF_DEST"), -1), kDinheiroOR6);
     }).bold().withSize(10).align(kDireitaOR6);
    Band& fin = qr.addChild(s, 50);
    fin.name = QStringLiteral("ChildBand6");
    texto(fin, 0, 5, 1900, 40, "memoFinalidade").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& linha = qr.addChild(fin, 15);
    linha.addLine(0, 8, 1900, 0);
}

void TfrmOrcamentoOR6::Abre(int idNfComercio)
{
    const printing::ContextoImpressao& c = printing::contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_Documento = printing::AbreDocumentoLayout(idNfComercio);
    IBQ_Produtos = printing::AbreItensOR6(idNfComercio);
    qr.source = &fonte(IBQ_Produtos);
    const printing::ParametrosImpressao p = printing::LeParametrosImpressao();
    el("QT_PRODUTO")->mask = p.mascaraQuantidade;
    el("VL_UNITARIO")->mask = p.mascaraValor;
    if (IBQ_Documento.eof())
        return;
    const auto s = [&](const char* campo) { return IBQ_Documento[campo].asString(); };
    empresa_->preenche(IBQ_Documento["ID_EMPRESA"].asInteger(), IBQ_Documento["ID_NAT_OPERACAO"].asInteger());
    poe("QRLabel20", c.NmImpressao + QStringLiteral(" - Série ") + s("DS_SERIE_NF") + QStringLiteral(" - Nº ")
                         + platform::formatFloat(IBQ_Documento["NR_NOTA_FISCAL"].asDecimal(), QStringLiteral("###,###,##0")));
    poe("DT_EMISSAO", DataBr(IBQ_Documento["DT_EMISSAO"].asDate()));
    const int destinatario = IBQ_Documento["ID_DESTINATARIO_REMETENTE"].asInteger();
    const bool juridica = printing::TipoPessoaLayout(destinatario) == QLatin1String("J");
    poe("qrlCliente", s("NM_DESTINATARIO") + (juridica ? QStringLiteral("   CNPJ: ") : QStringLiteral("   CPF: "))
                          + FormataCNPJCPF(s("CNPJ_DESTINATARIO").trimmed()));
    const platform::db::Rows cli = printing::AbreClienteOR6(destinatario);
    if (!cli.eof()) {
        poe("qrlEndereco", cli["ID_END_PESSOA_FAT"].isNull() ? QString() : enderecoOR6(cli, "_FAT"));
        // The delivery address only when it is not the billing one.
        const bool outra = !cli["ID_END_PESSOA_ENT"].isNull()
                        && cli["ID_END_PESSOA_ENT"].asInteger() != cli["ID_END_PESSOA_FAT"].asInteger();
        poe("qrlEntrega", outra ? enderecoOR6(cli, "_ENT") : QString());
    }
    const printing::ContatosPessoa ct = printing::LeContatosPessoa(destinatario);
    poe("NM_CONTATO", ct.contato);
    poe("DS_DEPARTAMENTO", ct.departamento);
    poe("NO_FONE", ct.fone);
    poe("NO_FONE_2", ct.fax);
    poe("NM_E_MAIL", ct.email);
    poe("TX_INICIAL", s("TX_INICIAL"));
    const auto valor = [&](const char* nome, const Decimal& v) { poe(nome, platform::formatFloat(v, kDinheiroOR6)); };
    valor("VL_PRODUTOS", IBQ_Documento["VL_PRODUTOS"].asDecimal());
    valor("VL_ICMS_SUBST_NF", IBQ_Documento["VL_ICMS_SUBST"].asDecimal());
    valor("VL_IPI_NF", IBQ_Documento["VL_IPI"].asDecimal());
    valor("VL_FRETE", IBQ_Documento["VL_FRETE"].asDecimal());
    valor("VL_DESPESAS", IBQ_Documento["VL_SEGURO"].asDecimal() + IBQ_Documento["VL_OUT_DESPESAS"].asDecimal());
    const Decimal desconto = IBQ_Documento["VL_DESCONTO"].asDecimal();
    valor("VL_DESCONTO", desconto);
    mostra("VL_DESCONTO", desconto > Decimal());
    mostra("lblVL_DESCONTO", desconto > Decimal());
    poe("memoFinalidade", FinalidadeMercadorias(printing::LeFinalidadesItens(idNfComercio)).join(QLatin1Char('\n')));
}

TfrmOrcamentoOR6_2::TfrmOrcamentoOR6_2()
{
    qr.title = QStringLiteral("Orçamento - Condições");
    Band& t = qr.addBand(BandKind::Title, 100);
    t.addLine(0, 5, 1900, 0);
    rotuloOR6(t, 0, 12, 900, "CONDIÇÕES PARA PAGTO");
    texto(t, 0, 55, 1900, 40, "memoCabecalho").withFont(fonteFixaOR6()).bold();
    Band& p = qr.addChild(t, 40);
    p.name = QStringLiteral("bandParcelas");
    texto(p, 0, 0, 1900, 40, "memoParcelas").withFont(fonteFixaOR6()).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    p.beforePrint = [this](Band&) { return !el("memoParcelas")->text.isEmpty(); };
    Band& saldo = qr.addChild(p, 50);
    saldo.name = QStringLiteral("ChildBand5");
    texto(saldo, 0, 5, 1900, 40, "lblSaldoCliente");
    saldo.beforePrint = [this](Band&) { return !el("lblSaldoCliente")->text.isEmpty(); };

    Band& s = qr.addBand(BandKind::Summary, 60);
    s.addLine(0, 5, 1900, 0);
    rotuloOR6(s, 0, 15, 900, "INFORMAÇÕES COMPLEMENTARES");
    Band& c1 = qr.addChild(s, 290);
    const struct {
        const char* rotulo;
        const char* nome;
    } condicoes[] = {{"Tipo de Frete:", "DS_TP_FRETE"},         {"Transportadora:", "NM_PESSOA_TRANSP"},
                     {"Prazo de Entrega:", "DS_PRAZO_ENTREGA"}, {"Sua Referência:", "DS_PEDIDO_CLIENTE"},
                     {"Plano de Pagto:", "NM_PLANO_PAGTO"},     {"Validade deste Documento:", "qrlValidadeDocumento"}};
    for (int k = 0; k < 6; ++k) {
        rotuloOR6(c1, 0, 5 + k * 45, 450, condicoes[k].rotulo);
        texto(c1, 450, 5 + k * 45, 1450, 40, condicoes[k].nome);
    }
    Band& c7 = qr.addChild(c1, 50);
    rotuloOR6(c7, 0, 5, 900, "OBSERVAÇÕES");
    Band& c4 = qr.addChild(c7, 45);
    texto(c4, 0, 0, 1900, 40, "TX_OBSERVACAO").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& c2 = qr.addChild(c4, 45);
    texto(c2, 0, 0, 1900, 40, "TX_FINAL").wrap().align(Qt::AlignLeft | Qt::AlignTop);
    c2.beforePrint = [this](Band&) { return !el("TX_FINAL")->text.trimmed().isEmpty(); };
    Band& c3 = qr.addChild(c2, 330);
    c3.addLine(0, 5, 1900, 0);
    c3.addText(0, 20, 950, 40, QStringLiteral("Conte comigo para que a sua opção de compra seja"));
    c3.addText(0, 60, 950, 40, QStringLiteral("a mais adequada para as suas necessidades."));
    c3.addText(0, 120, 950, 40, QStringLiteral("Até breve,"));
    texto(c3, 0, 170, 900, 40, "NM_PESSOA_VEN").bold();
    texto(c3, 0, 210, 900, 40, "qrlEmailVendedor");
    c3.addImage(0, 250, 40, 40).withName(QStringLiteral("imgMensageiro")).withFit(ImageFit::KeepAspect).image =
        imagemMensageiro();
    texto(c3, 50, 250, 850, 40, "qrlFoneVendedor");
    c3.addFrame(1000, 20, 900, 290);
    c3.addText(1020, 30, 860, 40, QStringLiteral("APROVAÇÃO - ")).bold();
    c3.addText(1020, 75, 860, 40, QStringLiteral("Revisei todas as informações e está"));
    c3.addText(1020, 115, 860, 40, QStringLiteral("tudo certo. Pode dar seguimento ao processo de compra."));
    c3.addText(1020, 185, 860, 40, QStringLiteral("Data:        /        /        "));
    c3.addText(1020, 250, 860, 40, QStringLiteral("Assinatura:"));
}

void TfrmOrcamentoOR6_2::Abre(int idNfComercio)
{
    const platform::db::Rows doc = printing::AbreDocumentoLayout(idNfComercio);
    qr.source = &umaLinha();
    poe("memoCabecalho", CabecalhoParcelasOR6());
    platform::db::Rows parcelas = printing::AbreParcelasOR6(idNfComercio, true);
    poe("memoParcelas", LinhasParcelasOR6(parcelas).join(QLatin1Char('\n')));
    const Decimal saldo = printing::SaldoClienteOR6(idNfComercio);
    poe("lblSaldoCliente", saldo > Decimal() ? QStringLiteral("Obs: Nesta operação será utilizado o valor de R$ ")
                                                   + platform::formatFloat(saldo, kDinheiroOR6)
                                                   + QStringLiteral(" do saldo do cliente.")
                                             : QString());
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return doc[campo].asString(); };
    poe("DS_TP_FRETE", s("DS_TP_FRETE"));
    poe("NM_PESSOA_TRANSP", s("NM_TRANSPORTADOR"));
    poe("DS_PRAZO_ENTREGA", s("DS_PRAZO_ENTREGA"));
    poe("DS_PEDIDO_CLIENTE", s("DS_PEDIDO_CLIENTE"));
    poe("NM_PLANO_PAGTO", s("NM_PLANO_PAGTO"));
    poe("qrlValidadeDocumento", doc["QT_DIAS_VALIDADE"].isNull() ? QString() : s("QT_DIAS_VALIDADE") + QStringLiteral(" dias"));
    poe("TX_OBSERVACAO", s("TX_OBS_NF") + QLatin1Char('\n') + s("TX_INFORMACAO_IMPRESSAO"));
    poe("TX_FINAL", s("TX_FINAL"));
    poe("NM_PESSOA_VEN", s("NM_VENDEDOR"));
    // The seller signs with the e-mail and phone of the commercial contact.
    const int vendedor = doc["ID_VENDEDOR"].asInteger();
    poe("qrlEmailVendedor", RetornaEmailContato(vendedor, QStringLiteral("CM")));
    poe("qrlFoneVendedor", RetornaFoneContatoPessoa(vendedor, 2));
}

namespace printing::forms {

QStringList FinalidadeMercadorias(const std::vector<FinalidadeItem>& itens)
{
    QStringList consumo, industria, revenda;
    for (const FinalidadeItem& i : itens) {
        if (i.categoria == QLatin1String("C"))
            consumo << QString::number(i.noItem);
        else if (i.categoria == QLatin1String("I"))
            industria << QString::number(i.noItem);
        else if (i.categoria == QLatin1String("R"))
            revenda << QString::number(i.noItem);
    }
    qsizetype c = consumo.size(), in = industria.size(), r = revenda.size();
    const QString abertura = QStringLiteral("Conforme informado pelo comprador, estas mercadorias tem por finalidade ");
    QStringList linhas;
    if (c > in && c > r) {
        linhas << abertura + QStringLiteral("o Consumo Final.");
        c = 0;
    } else if (in > r) {
        linhas << abertura + QStringLiteral("a Industrialização.");
        in = 0;
    } else {
        linhas << abertura + QStringLiteral("a Revenda.");
        r = 0;
    }
    const QString exceto = QStringLiteral("Exceto o(s) item(ns) ");
    if (c > 0)
        linhas << exceto + consumo.join(QStringLiteral(", ")) + QStringLiteral(" que tem por finalidade o Consumo Final.");
    if (in > 0)
        linhas << exceto + industria.join(QStringLiteral(", "))
                      + QStringLiteral(" que tem por finalidade a Industrialização.");
    if (r > 0)
        linhas << exceto + revenda.join(QStringLiteral(", ")) + QStringLiteral(" que tem por finalidade a Revenda.");
    return linhas;
}

QString CabecalhoParcelasOR6()
{
    const QString um = direitaOR6(QStringLiteral("Parcela"), 9) + esquerdaOR6(QStringLiteral("Valor"), 10)
                     + esquerdaOR6(QStringLiteral("Vencto"), 10) + QStringLiteral("   ");
    return um + direitaOR6(QStringLiteral("Forma de Pagto"), 19) + QStringLiteral("   ") + um
         + direitaOR6(QStringLiteral("Forma de Pagto"), 15);
}

QStringList LinhasParcelasOR6(platform::db::Rows& parcelas)
{
    QStringList linhas;
    for (; !parcelas.eof(); parcelas.next())
        linhas << direitaOR6(parcelas["NO_DOCUMENTO"].asString().trimmed(), 8)
                      + esquerdaOR6(platform::formatFloat(parcelas["VL_BAIXA"].asDecimal(), kDinheiroOR6), 12)
                      + esquerdaOR6(parcelas["DT_VENCTO"].asDate().toString(QStringLiteral("dd/MM/yy")), 10)
                      + QStringLiteral("  ") + direitaOR6(parcelas["DS_TP_PAGTO"].asString().trimmed(), 19);
    // Two installments a row; a last one alone.
    QStringList linhasPares;
    for (int i = 0; i < linhas.size(); i += 2)
        linhasPares << (i + 1 < linhas.size() ? direitaOR6(linhas[i] + QStringLiteral("   ") + linhas[i + 1], 102)
                                               : linhas[i]);
    return linhasPares;
}

PartesLayout PartesOR6(int idNfComercio)
{
    PartesLayout partes;
    auto um = std::make_unique<TfrmOrcamentoOR6>();
    um->Abre(idNfComercio);
    partes.push_back(std::move(um));
    auto dois = std::make_unique<TfrmOrcamentoOR6_2>();
    dois->Abre(idNfComercio);
    partes.push_back(std::move(dois));
    return partes;
}

bool ImprimeModeloOR6()
{
    MostraPreviewComposto(PartesOR6(contextoImpressao().idNfComercio), QStringLiteral("previewOrcamentoOR6"));
    return true;
}

}  // namespace printing::forms
