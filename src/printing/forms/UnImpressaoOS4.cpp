#include "printing/forms/UnImpressaoOS4.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutServico.h"

using namespace platform::report;
using namespace printing::forms::servico;
using platform::Decimal;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaOS4 = Qt::AlignRight | Qt::AlignVCenter;
const QColor kCinzaOS4(225, 225, 225);

// A value with the parameters' mask ("#,##0.00" without one).
QString valorOSE(const Decimal& v, const QString& mascara)
{
    return platform::formatFloat(v, mascara.isEmpty() ? QStringLiteral("#,##0.00") : mascara);
}

const char* const kLinhasManuscritas[] = {"lnManuscrita1", "lnManuscrita2", "lnManuscrita3"};

}  // namespace

void AjustaTextoManuscrito(Band& b, bool vazio)
{
    b.height = px(vazio ? 67 : 42);
    for (const auto& e : b.elements())
        if (e->name.startsWith(QLatin1String("lnManuscrita")))
            e->visible = vazio;
}

TfrmImpressaoOS4::TfrmImpressaoOS4(ModeloOrdemServico modelo) : modelo_(modelo)
{
    const bool os4 = modelo == ModeloOrdemServico::OS4;
    qr.title = os4 ? QStringLiteral("Ordem de Serviço") : QStringLiteral("Ordem de Serviço - OS5");
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    empresa_ = std::make_unique<BlocoEmpresa>(*this, h);
    Band& n = qr.addChild(h, os4 ? 100 : 60);
    n.addLine(0, 2, 1900, 0);
    campo(*this, n, 0, 10, QStringLiteral("Nº OS:"), 110, "NR_NOTA_FISCAL", 300).withSize(11).bold();
    campo(*this, n, 500, 12, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 200);
    if (os4) {
        campo(*this, n, 900, 12, QStringLiteral("Agendamento:"), 220, "DT_AGENDAMENTO", 180);
        texto(n, 1310, 12, 120, 40, "HR_AGENDAMENTO");
        campo(*this, n, 0, 55, QStringLiteral("Obs:"), 80, "DS_OBS_AGENDAMENTO", 1820);
    }

    // The customer and the request, once.
    Band& t = qr.addBand(BandKind::Title, os4 ? 250 : 205);
    t.addLine(0, 2, 1900, 0).withPen(1);
    campo(*this, t, 0, 10, QStringLiteral("Cliente:"), 140, "NM_PESQUISA", 1000);
    campo(*this, t, 0, 55, QStringLiteral("Endereço:"), 160, "NM_LOGRADOURO", 900);
    campo(*this, t, 1080, 55, QStringLiteral("Nº:"), 60, "DS_NUMERO", 200);
    campo(*this, t, 1360, 55, QStringLiteral("Complemento:"), 230, "DS_COMPLEMENTO", 310);
    campo(*this, t, 0, 100, QStringLiteral("Bairro:"), 130, "NM_BAIRRO", 500);
    campo(*this, t, 650, 100, QStringLiteral("Cidade:"), 130, "qrlCidade", 600);
    if (os4) {
        campo(*this, t, 1400, 10, QStringLiteral("Fone:"), 100, "FONE_DESTINATARIO", 400);
        texto(t, 0, 145, 300, 40, "lblNomeSolicitante").bold();
        texto(t, 300, 145, 700, 40, "NM_SOLICITANTE");
        campo(*this, t, 1020, 145, QStringLiteral("Data:"), 90, "DT_SOLICITACAO", 200);
        campo(*this, t, 1330, 145, QStringLiteral("Hora:"), 90, "HR_SOLICITACAO", 150);
        campo(*this, t, 0, 190, QStringLiteral("Pessoa de Contato:"), 320, "NM_CONTATO", 500);
        campo(*this, t, 850, 190, QStringLiteral("Depto:"), 110, "DS_DEPARTAMENTO", 400);
        campo(*this, t, 1380, 190, QStringLiteral("Fone:"), 100, "FONE_CONTATO", 420);
    } else {
        campo(*this, t, 1300, 100, QStringLiteral("Tipo de Serviço"), 260, "DS_TP_OPERACAO", 340);
        campo(*this, t, 0, 145, QStringLiteral("Agendamento:"), 220, "DT_AGENDAMENTO", 180);
        texto(t, 410, 145, 120, 40, "HR_AGENDAMENTO");
        texto(t, 600, 145, 330, 40, "qrlModoSolicitacao").bold();
        texto(t, 930, 145, 300, 40, "DS_SOLICITACAO");
        texto(t, 1240, 145, 220, 40, "qrlSolicitante").bold();
        texto(t, 1460, 145, 440, 40, "NM_SOLICITANTE");
    }

    // One block per equipment line.
    Band& d = qr.addBand(BandKind::Detail, 110);
    d.addLine(0, 2, 1900, 0);
    rotulo(d, 0, 10, 380, QStringLiteral("DEFEITO RECLAMADO:"));
    d.addField(380, 10, 1520, 40, QStringLiteral("DS_PRODUTO")).bold();
    d.addField(0, 60, 1900, 40, QStringLiteral("TX_DEFEITO_CLIENTE")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& espaco = qr.addChild(d, 420);
    rotulo(espaco, 0, 5, 500, QStringLiteral("DEFEITO ENCONTRADO:"));
    for (int y : {90, 150})
        espaco.addLine(0, y, 1900, 0).withPen(1);
    rotulo(espaco, 0, 200, 500, QStringLiteral("SERVIÇO EXECUTADO:"));
    for (int y : {290, 350, 410})
        espaco.addLine(0, y, 1900, 0).withPen(1);

    Band& s = qr.addBand(BandKind::Summary, os4 ? 560 : 330);
    s.addLine(0, 5, 1900, 0);
    if (os4) {
        s.addText(0, 20, 800, 40, QStringLiteral("Técnico Resp.:  ______________________________"));
        memo(*this, s, 0, 70, 1100, 40, "TX_FINAL");
        s.addText(0, 200, 1000, 40, QStringLiteral("Ass. Cliente:  ______________________________"));
        s.addFrame(1150, 20, 750, 420);
        rotulo(s, 1170, 30, 700, QStringLiteral("Informações para Cobrança:"));
        s.addText(1170, 85, 700, 40, QStringLiteral("Materiais  R$  ______________"));
        s.addText(1170, 135, 700, 40, QStringLiteral("Serviço     R$  ______________"));
        s.addText(1170, 185, 700, 40, QStringLiteral("Total        R$  ______________"));
        rotulo(s, 1170, 240, 700, QStringLiteral("Forma de Pagto:"));
        const char* formas[] = {"Dinheiro", "Cheque", "Boleto", "Cartão Débito", "Cartão Crédito"};
        for (int k = 0; k < 5; ++k) {
            const int x = 1170 + (k % 2) * 350, y = 290 + (k / 2) * 50;
            s.addFrame(x, y + 5, 30, 30);
            s.addText(x + 45, y, 300, 40, QString::fromUtf8(formas[k]));
        }
        s.addText(0, 300, 1100, 40, QStringLiteral("Li e concordo com os termos deste atendimento."));
        texto(s, 0, 360, 1100, 40, "NOME_VENDEDOR");
        Band& r = qr.addChild(s, 330);
        r.name = QStringLiteral("ChildBand1");
        r.addLine(0, 10, 1900, 0).withPen(1);
        campo(*this, r, 0, 30, QStringLiteral("RECIBO DA OS Nº:"), 320, "NR_RECIBO", 300).bold();
        r.addText(700, 30, 600, 40, QStringLiteral("Valor  R$  ______________"));
        r.addText(1350, 30, 550, 40, QStringLiteral("Data:  ____/____/______"));
        r.addText(0, 90, 200, 40, QStringLiteral("Recebi de "));
        texto(r, 200, 90, 1700, 40, "NM_RECIBO");
        r.addText(0, 140, 1900, 40, QStringLiteral("a importância de ") + QString(80, QLatin1Char('_')));
        r.addText(0, 190, 1900, 40, QStringLiteral("referente aos produtos e serviços acima."));
        r.addText(0, 270, 900, 40, QStringLiteral("Ass. Cliente:  ______________________________"));
        r.addText(1000, 270, 900, 40, QStringLiteral("Ass. Técnico Resp.  ______________________"));
    } else {
        memo(*this, s, 0, 20, 1900, 40, "TX_FINAL");
        s.addText(0, 100, 1100, 40, QStringLiteral("Li e concordo com os termos deste atendimento."));
        s.addText(0, 170, 900, 40, QStringLiteral("Ass. Cliente:  ______________________________"));
        s.addText(1000, 170, 900, 40, QStringLiteral("Data  ____/____/______"));
        s.addText(0, 240, 600, 40, QStringLiteral("Hora Inicial  ____:____"));
        s.addText(600, 240, 600, 40, QStringLiteral("Hora Final  ____:____"));
        s.addText(1200, 240, 700, 40, QStringLiteral("Ass. Técnico:  __________________"));
    }
    RodapeSistema(*this);
}

void TfrmImpressaoOS4::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    IBQ_OrdemServico = AbreDocumentoServico(idNfComercio);
    IBQ_Defeito = AbreSeriesServico(idNfComercio);
    qr.source = &fonte(IBQ_Defeito);
    qr.copies = c.copias;
    const platform::db::Rows& doc = IBQ_OrdemServico;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    empresa_->preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
    for (const char* campo : {"NR_NOTA_FISCAL", "DS_OBS_AGENDAMENTO", "NM_SOLICITANTE", "NM_CONTATO", "DS_DEPARTAMENTO",
                              "FONE_DESTINATARIO", "DS_TP_OPERACAO", "DS_SOLICITACAO", "TX_FINAL"})
        poe(campo, s(campo));
    poe("FONE_CONTATO", s("NO_FONE"));
    poe("NR_RECIBO", s("NR_NOTA_FISCAL"));
    poe("NM_RECIBO", s("NM_DESTINATARIO"));
    poe("NOME_VENDEDOR", s("PESQUISA_VENDEDOR"));
    poe("DT_EMISSAO", dataDe(doc, "DT_EMISSAO"));
    poe("DT_AGENDAMENTO", dataDe(doc, "DT_AGENDAMENTO"));
    poe("HR_AGENDAMENTO", horaDe(doc, "HR_AGENDAMENTO"));
    poe("DT_SOLICITACAO", dataDe(doc, "DT_SOLICITACAO"));
    poe("HR_SOLICITACAO", horaDe(doc, "HR_SOLICITACAO"));
    poe("NM_PESQUISA", s("PESQUISA_DESTINATARIO"));
    poe("NM_LOGRADOURO", s("ENT_LOGRADOURO"));
    poe("DS_NUMERO", s("ENT_NUMERO"));
    poe("DS_COMPLEMENTO", s("ENT_COMPLEMENTO"));
    poe("NM_BAIRRO", s("ENT_BAIRRO"));
    poe("qrlCidade", s("ENT_CIDADE").left(30).trimmed() + QStringLiteral(" - ") + s("ENT_UF"));
    const ParametrosServico p = LeParametrosServico();
    if (modelo_ == ModeloOrdemServico::OS4) {
        poe("lblNomeSolicitante", p.solicitante + QLatin1Char(':'));
    } else {
        poe("qrlModoSolicitacao", p.modoSolicitacao.isEmpty() ? QStringLiteral("Modo de Solicitação:")
                                                              : p.modoSolicitacao + QLatin1Char(':'));
        poe("qrlSolicitante",
            p.solicitante.isEmpty() ? QStringLiteral("Solicitante:") : p.solicitante + QLatin1Char(':'));
    }
}

PartesLayout PartesOrdemServico(int idNfComercio, ModeloOrdemServico modelo)
{
    PartesLayout partes;
    auto p = std::make_unique<TfrmImpressaoOS4>(modelo);
    p->Abre(idNfComercio);
    partes.push_back(std::move(p));
    return partes;
}

TfrmImpressaoOSE_Novo::TfrmImpressaoOSE_Novo()
{
    qr.title = QStringLiteral("Ordem de Serviço");
    Band& t = qr.addBand(BandKind::Title, 560);
    t.addImage(0, 0, 350, 200).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    texto(t, 370, 0, 1530, 50, "Nome_Empresa").withSize(11).bold();
    texto(t, 370, 50, 1530, 40, "QRLabel1");
    campo(*this, t, 370, 95, QStringLiteral("Fone:"), 90, "NO_FONE_EMPRESA", 500);
    campo(*this, t, 1000, 95, QStringLiteral("Fax:"), 80, "NO_FAX_EMPRESA", 500);
    t.addLine(0, 210, 1900, 0);
    texto(t, 0, 220, 1000, 50, "lbTitulo").withSize(12).bold();
    texto(t, 1000, 220, 450, 50, "QRLabel2").withSize(11).bold();
    campo(*this, t, 1470, 225, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 280);
    campo(*this, t, 0, 280, QStringLiteral("Cliente:"), 140, "Nome_Cliente", 1760);
    texto(t, 0, 325, 1900, 40, "QRLabel22");
    campo(*this, t, 0, 370, QStringLiteral("Solicitante:"), 200, "SOLICITANTE", 700);
    campo(*this, t, 950, 370, QStringLiteral("Fone:"), 100, "FONE_SOLICITANTE", 500);
    campo(*this, t, 0, 415, QStringLiteral("Contato:"), 150, "NM_CONTATO", 550);
    campo(*this, t, 720, 415, QStringLiteral("Fone:"), 100, "NO_FONE", 380);
    campo(*this, t, 1220, 415, QStringLiteral("Fone2:"), 110, "NO_FAX", 570);
    campo(*this, t, 0, 460, QStringLiteral("Depto:"), 110, "DS_DEPARTAMENTO", 800);
    t.addLine(0, 510, 1900, 0).withPen(1);
    rotulo(t, 0, 515, 500, QStringLiteral("Descrição do Equipamento:"));
    Band& eq = qr.addChild(t, 95);
    memo(*this, eq, 0, 0, 1100, 40, "QRMemo1");
    campo(*this, eq, 1120, 0, QStringLiteral("Modelo:"), 130, "NM_MODELO", 650);
    campo(*this, eq, 1120, 45, QStringLiteral("Nº Série:"), 150, "NO_SERIE", 630);
    Band& sol = qr.addChild(eq, 100);
    sol.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(sol, 0, 10, 500, QStringLiteral("Serviços Solicitados:"));
    memo(*this, sol, 0, 55, 1900, 40, "QRMemo2");
}

void TfrmImpressaoOSE_Novo::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = 1;
    IBQ_Comercio = AbreDocumentoServico(idNfComercio);
    qr.source = &umaLinha();
    const ParametrosImpressao p = LeParametrosImpressao();
    el("imgLogoMarca")->image = QImage::fromData(p.logo);
    poe("lbTitulo", c.NmImpressao);
    const platform::db::Rows& doc = IBQ_Comercio;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    const platform::db::Rows emp = AbreEmitenteLayout(doc["ID_EMPRESA"].asInteger());
    const auto e = [&](const char* campo) { return textoDe(emp, campo); };
    const ContatosPessoa fonesEmpresa = LeContatosPessoa(doc["ID_EMPRESA"].asInteger());
    poe("Nome_Empresa", s("PESQUISA_EMPRESA"));
    poe("QRLabel1", Juntos({{"", e("NM_LOGRADOURO")},
                            {" - Nº ", e("DS_NUMERO")},
                            {" - ", e("DS_COMPLEMENTO")},
                            {" - ", e("NM_BAIRRO")},
                            {" - ", e("NM_CIDADE")},
                            {" - ", e("SG_ESTADO")}}));
    poe("NO_FONE_EMPRESA", fonesEmpresa.fone);
    poe("NO_FAX_EMPRESA", fonesEmpresa.fax);
    poe("QRLabel2", s("DS_SERIE_NF") + QStringLiteral(" - Nº ") + s("NR_NOTA_FISCAL"));
    poe("DT_EMISSAO", dataDe(doc, "DT_EMISSAO"));
    poe("Nome_Cliente", s("PESQUISA_DESTINATARIO"));
    const int idDestinatario = doc["ID_DESTINATARIO_REMETENTE"].asInteger();
    const platform::db::Rows cli = AbreEmitenteLayout(idDestinatario);
    const auto ce = [&](const char* campo) { return textoDe(cli, campo); };
    poe("QRLabel22", QStringLiteral("Endereço:  ") + Juntos({{"", ce("NM_LOGRADOURO")},
                                                             {", ", ce("DS_NUMERO")},
                                                             {" - ", ce("DS_COMPLEMENTO")},
                                                             {" - ", ce("NM_BAIRRO")},
                                                             {" - ", ce("NM_CIDADE")},
                                                             {" - ", ce("SG_ESTADO")}}));
    const ContatosPessoa fonesCliente = LeContatosPessoa(idDestinatario);
    poe("SOLICITANTE", fonesCliente.contato);
    poe("FONE_SOLICITANTE", fonesCliente.fone);
    for (const char* campo : {"NM_CONTATO", "NO_FONE", "NO_FAX", "DS_DEPARTAMENTO"})
        poe(campo, s(campo));
    // The equipment of the order's first line.
    const platform::db::Rows serie = AbreSeriesServico(idNfComercio);
    poe("QRMemo1", textoDe(serie, "DS_PRODUTO"));
    poe("NM_MODELO", textoDe(serie, "NM_MODELO"));
    poe("NO_SERIE", textoDe(serie, "NO_SERIE"));
    poe("QRMemo2", serie.eof() ? QString() : serie["TX_DEFEITO_CLIENTE"].asString());
}

TfrmImpressaoOSE_Servicos::TfrmImpressaoOSE_Servicos()
{
    qr.title = QStringLiteral("Ordem de Serviço - Serviços");
    qr.printIfEmpty = false;
    Band& t = qr.addBand(BandKind::Title, 60);
    t.addLine(0, 5, 1900, 0).withPen(1);
    const char* titulos[] = {"Código", "Serviços Previstos", "Qtde", "Val.Unit.", "Valor Total"};
    const char* nomes[] = {"lblCodigoServ", "lblServicos", "lblQtdeServ", "lblUnitServ", "lblTotalServ"};
    const int xs[] = {0, 250, 1150, 1400, 1650};
    const int ws[] = {250, 900, 250, 250, 250};
    for (int k = 0; k < 5; ++k)
        rotulo(t, xs[k], 12, ws[k], QString::fromUtf8(titulos[k]))
            .withName(QLatin1String(nomes[k]))
            .withBackground(kCinzaOS4)
            .align(k >= 2 ? kDireitaOS4 : Qt::AlignLeft | Qt::AlignVCenter);
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.name = QStringLiteral("bdDetServico");
    const char* campos[] = {"CD_SERVICO", "DS_SERVICO_NF", "QT_SERVICO", "VL_UNITARIO", "VL_TOTAL_SERVICO"};
    for (int k = 0; k < 5; ++k)
        texto(d, xs[k], 0, ws[k], 40, campos[k]).align(k >= 2 ? kDireitaOS4 : Qt::AlignLeft | Qt::AlignVCenter);
    el("DS_SERVICO_NF")->wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& comp = qr.addChild(d, 45);
    memo(*this, comp, 250, 0, 1650, 40, "TX_COMPLEMENTAR");
    const ParametrosServico p = LeParametrosServico();
    const ParametrosImpressao pi = LeParametrosImpressao();
    d.beforePrint = [this, p, pi](Band&) {
        const RowSource& r = *qr.source;
        poe("CD_SERVICO", r.text(QStringLiteral("CD_SERVICO")));
        poe("DS_SERVICO_NF", r.text(QStringLiteral("DS_SERVICO_NF")));
        poe("QT_SERVICO", valorOSE(r.decimal(QStringLiteral("QT_SERVICO")), p.mascaraQuantidadeServico));
        poe("VL_UNITARIO", valorOSE(r.decimal(QStringLiteral("VL_UNITARIO")), pi.mascaraValor));
        poe("VL_TOTAL_SERVICO", valorOSE(r.decimal(QStringLiteral("VL_TOTAL_SERVICO")), pi.mascaraValor));
        poe("TX_COMPLEMENTAR", r.text(QStringLiteral("TX_COMPLEMENTAR")));
        return true;
    };
    // The complement prints unless it is a bare line break.
    comp.beforePrint = [this](Band&) {
        const QString t = el("TX_COMPLEMENTAR")->text;
        return t != QLatin1String("\r\n") && !t.isEmpty();
    };
    Band& s = qr.addBand(BandKind::Summary, 55);
    s.addLine(1400, 3, 500, 0).withPen(1);
    texto(s, 1100, 10, 800, 40, "lblSubtotalServicos").align(kDireitaOS4).bold();
    s.beforePrint = [this, pi](Band&) {
        poe("lblSubtotalServicos", QStringLiteral("Sub-total = ") + valorOSE(somaServicos_, pi.mascaraValor));
        return true;
    };
}

void TfrmImpressaoOSE_Servicos::Abre(int idNfComercio)
{
    IBQ_MovNfComercioServico = AbreServicosServico(idNfComercio);
    qr.source = &fonte(IBQ_MovNfComercioServico);
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    const bool omite = textoDe(doc, "ST_OMITIR_VL_SERVICO") == QLatin1String("S");
    for (const char* nome : {"lblUnitServ", "lblTotalServ", "VL_UNITARIO", "VL_TOTAL_SERVICO", "lblSubtotalServicos"})
        mostra(nome, !omite);
    // The subtotal sums the lines as the document holds them.
    somaServicos_ = Decimal();
    for (platform::db::Rows r = AbreServicosServico(idNfComercio); !r.eof(); r.next())
        somaServicos_ += r["VL_TOTAL_SERVICO"].asDecimal();
}

TfrmImpressaoOSE_Materiais::TfrmImpressaoOSE_Materiais()
{
    qr.title = QStringLiteral("Ordem de Serviço - Materiais");
    // The defect found, then the materials' header when there are items.
    Band& t = qr.addBand(BandKind::Title, px(42));
    t.name = QStringLiteral("ChildBand4");
    rotulo(t, 0, 10, 400, QStringLiteral("Defeito Encontrado:"));
    memo(*this, t, 400, 10, 1500, 40, "TX_INFORMACOES_TECNICAS");
    for (int k = 0; k < 3; ++k)
        t.addLine(0, 60 + k * 50, 1900, 0).withPen(1).withName(QLatin1String(kLinhasManuscritas[k]));
    Band& cab = qr.addChild(t, 60);
    cab.addLine(0, 5, 1900, 0).withPen(1);
    const char* titulos[] = {"Código", "Materiais Previstos", "Qtde", "Val.Unit.", "Valor Total"};
    const char* nomes[] = {"lblCodigoMat", "lblMateriais", "lblQtdeMat", "lblUnitMat", "lblTotalMat"};
    const int xs[] = {0, 250, 1150, 1400, 1650};
    const int ws[] = {250, 900, 250, 250, 250};
    for (int k = 0; k < 5; ++k)
        rotulo(cab, xs[k], 12, ws[k], QString::fromUtf8(titulos[k]))
            .withName(QLatin1String(nomes[k]))
            .withBackground(kCinzaOS4)
            .align(k >= 2 ? kDireitaOS4 : Qt::AlignLeft | Qt::AlignVCenter);
    cab.beforePrint = [this](Band&) { return temItens_; };
    Band& d = qr.addBand(BandKind::Detail, 45);
    const char* campos[] = {"CD_PRODUTO", "NM_PRODUTO", "QT_PRODUTO", "VL_UNITARIO_MAT", "VL_TOTAL"};
    for (int k = 0; k < 5; ++k)
        texto(d, xs[k], 0, ws[k], 40, campos[k]).align(k >= 2 ? kDireitaOS4 : Qt::AlignLeft | Qt::AlignVCenter);
    el("NM_PRODUTO")->wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const ParametrosImpressao pi = LeParametrosImpressao();
    d.beforePrint = [this, pi](Band&) {
        const RowSource& r = *qr.source;
        poe("CD_PRODUTO", r.text(QStringLiteral("CD_PRODUTO")));
        poe("NM_PRODUTO", r.text(QStringLiteral("NM_PRODUTO")));
        poe("QT_PRODUTO", Mascara(r.decimal(QStringLiteral("QT_PRODUTO")), pi.mascaraQuantidade));
        poe("VL_UNITARIO_MAT", valorOSE(r.decimal(QStringLiteral("VL_UNITARIO")), pi.mascaraValor));
        poe("VL_TOTAL", valorOSE(r.decimal(QStringLiteral("VL_TOTAL")), pi.mascaraValor));
        return true;
    };
    // The materials' subtotal (none without items), then the closing.
    Band& s = qr.addBand(BandKind::Summary, 55);
    s.addLine(1400, 3, 500, 0).withPen(1).withName(QStringLiteral("lnSubtotalMateriais"));
    texto(s, 1100, 10, 800, 40, "lblSubtotalMateriais").align(kDireitaOS4).bold();
    Band& usados = qr.addChild(s, 180);
    usados.addLine(0, 5, 1900, 0).withPen(1);
    rotulo(usados, 0, 15, 500, QStringLiteral("Materiais Utilizados:"));
    for (int y : {100, 160})
        usados.addLine(0, y, 1900, 0).withPen(1);
    Band& exec = qr.addChild(usados, px(42));
    exec.name = QStringLiteral("ChildBand2");
    rotulo(exec, 0, 10, 400, QStringLiteral("Serviços Executados:"));
    memo(*this, exec, 400, 10, 1500, 40, "TX_SERVICOS_EXECUTADOS");
    for (int k = 0; k < 3; ++k)
        exec.addLine(0, 60 + k * 50, 1900, 0).withPen(1).withName(QLatin1String(kLinhasManuscritas[k]));
    Band& valores = qr.addChild(exec, 170);
    valores.addLine(0, 5, 1900, 0).withPen(1);
    valores.addText(0, 20, 900, 40, QStringLiteral("Valor Serviços:  R$ ___________"));
    valores.addText(0, 70, 900, 40, QStringLiteral("Valor Materiais:  R$ ___________"));
    valores.addText(0, 120, 900, 40, QStringLiteral("Total Geral:  R$ ___________")).bold();
    rotulo(valores, 1000, 20, 900, QStringLiteral("Condições para Pagamento:"));
    Band& fim = qr.addChild(valores, 50);
    memo(*this, fim, 0, 5, 1900, 40, "TX_FINAL");
    Band& tecnico = qr.addChild(fim, 170);
    tecnico.addText(0, 20, 1900, 40,
                    QStringLiteral("Técnico Responsável: _________________________________________________"));
    tecnico.addText(0, 80, 600, 40, QStringLiteral("Hora de Chegada: _____:_____h"));
    tecnico.addText(650, 80, 600, 40, QStringLiteral("Hora de Saída: _____:_____h"));
    tecnico.addText(1250, 80, 650, 40, QStringLiteral("Data Atendimento: ____/____/_________"));
    Band& fecho = qr.addChild(tecnico, 330);
    fecho.addText(0, 20, 1100, 40, QStringLiteral("Estamos à sua disposição para os esclarecimentos"));
    fecho.addText(0, 65, 1100, 40, QStringLiteral("que se fizerem necessários."));
    fecho.addText(0, 130, 1100, 40, QStringLiteral("Atenciosamente,"));
    fecho.addText(1000, 20, 900, 40, QStringLiteral("Declaro estar de acordo com as condições acima."));
    fecho.addText(1000, 150, 900, 40, QStringLiteral("Data: ____/____/________"));
    fecho.addLine(1000, 270, 900, 0).withPen(1);
    fecho.addText(1000, 280, 900, 40, QStringLiteral("Assinatura do Cliente")).align(Qt::AlignCenter);
}

void TfrmImpressaoOSE_Materiais::Abre(int idNfComercio)
{
    IBQ_Produto = AbreItensServico(idNfComercio);
    temItens_ = !IBQ_Produto.eof();
    qr.source = &fonte(IBQ_Produto);
    const platform::db::Rows doc = AbreDocumentoServico(idNfComercio);
    // Every equipment line's texts; with more than one line holding a text,
    // each is named by its serial number.
    QList<std::pair<QString, QString>> defeitos, servicos;
    for (platform::db::Rows serie = AbreSeriesServico(idNfComercio); !serie.eof(); serie.next()) {
        const QString numero = serie["NO_SERIE"].asString().trimmed();
        if (const QString t = serie["TX_INFORMACOES_TECNICAS"].asString().trimmed(); !t.isEmpty())
            defeitos.append({numero, t});
        if (const QString t = serie["TX_SERVICOS_EXECUTADOS"].asString().trimmed(); !t.isEmpty())
            servicos.append({numero, t});
    }
    const auto junta = [](const QList<std::pair<QString, QString>>& textos) {
        if (textos.size() == 1)
            return textos.front().second;
        QStringList linhas;
        for (const auto& [numero, t] : textos)
            linhas << QStringLiteral("Nº Série ") + numero + QStringLiteral(": ") + t;
        return linhas.join(QLatin1Char('\n'));
    };
    const QString encontrado = junta(defeitos);
    const QString executados = junta(servicos);
    poe("TX_INFORMACOES_TECNICAS", encontrado);
    poe("TX_SERVICOS_EXECUTADOS", executados);
    AjustaTextoManuscrito(*qr.band(BandKind::Title), encontrado.trimmed().isEmpty());
    for (const auto& b : qr.bands())
        if (b->name == QLatin1String("ChildBand2"))
            AjustaTextoManuscrito(*b, executados.trimmed().isEmpty());
    poe("TX_FINAL", textoDe(doc, "TX_FINAL"));
    const bool omite = textoDe(doc, "ST_OMITIR_VL_PRODUTO") == QLatin1String("S");
    for (const char* nome : {"lblUnitMat", "lblTotalMat", "VL_UNITARIO_MAT", "VL_TOTAL"})
        mostra(nome, !omite);
    mostra("lblSubtotalMateriais", !omite && temItens_);
    mostra("lnSubtotalMateriais", temItens_);
    qr.band(BandKind::Summary)->height = temItens_ ? 55 : 0;
    Decimal soma;
    for (platform::db::Rows r = AbreItensServico(idNfComercio); !r.eof(); r.next())
        soma += r["VL_TOTAL"].asDecimal();
    poe("lblSubtotalMateriais", QStringLiteral("Sub-total = ") + valorOSE(soma, LeParametrosImpressao().mascaraValor));
}

PartesLayout PartesOSE(int idNfComercio)
{
    PartesLayout partes;
    auto cabecalho = std::make_unique<TfrmImpressaoOSE_Novo>();
    cabecalho->Abre(idNfComercio);
    partes.push_back(std::move(cabecalho));
    auto servicos = std::make_unique<TfrmImpressaoOSE_Servicos>();
    servicos->Abre(idNfComercio);
    partes.push_back(std::move(servicos));
    auto materiais = std::make_unique<TfrmImpressaoOSE_Materiais>();
    materiais->Abre(idNfComercio);
    partes.push_back(std::move(materiais));
    return partes;
}

bool ImprimeModeloOS4()
{
    MostraPreviewComposto(PartesOrdemServico(contextoImpressao().idNfComercio, ModeloOrdemServico::OS4),
                          QStringLiteral("previewImpressaoOS4"));
    return true;
}

bool ImprimeModeloOS5()
{
    MostraPreviewComposto(PartesOrdemServico(contextoImpressao().idNfComercio, ModeloOrdemServico::OS5),
                          QStringLiteral("previewImpressaoOS5"));
    return true;
}

bool ImprimeModeloOSENovo()
{
    MostraPreviewComposto(PartesOSE(contextoImpressao().idNfComercio), QStringLiteral("previewImpressaoOSE"));
    return true;
}

}  // namespace printing::forms
