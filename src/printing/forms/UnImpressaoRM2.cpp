#include "printing/forms/UnImpressaoRM2.h"

#include "platform/core/Format.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayouts.h"
#include "printing/UnLeiturasServicos.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnLayoutServico.h"
#include "shared/UnTexto.h"

using namespace platform::report;
using namespace printing::forms::servico;

namespace printing::forms {

namespace {

const Qt::Alignment kDireitaSeparacao = Qt::AlignRight | Qt::AlignVCenter;
const QColor kCinzaSeparacao(225, 225, 225);

QString mascaraSeparacao(const QString& m) { return m.isEmpty() ? QStringLiteral("###,##0.00") : m; }

// Captions of a column header, each at its x and width.
void colunasSeparacao(Band& b, std::initializer_list<std::tuple<int, int, const char*>> colunas)
{
    for (const auto& [x, w, t] : colunas)
        rotulo(b, x, 5, w, QString::fromUtf8(t)).withBackground(kCinzaSeparacao);
}

qint64 chaveArmazenagem(int idArmazena, int idProduto) { return (qint64(idArmazena) << 32) | quint32(idProduto); }

const QStringList kColunasArmazenagem = {QStringLiteral("DS_TP_ESTOQUE"),    QStringLiteral("SG_LOCAL_ARMAZENA"),
                                         QStringLiteral("QT_ARMAZENA_PRO"),  QStringLiteral("NO_LOTE"),
                                         QStringLiteral("SG_APRES_PRODUTO"), QStringLiteral("CD_OPCAO_TABELA")};

}  // namespace

TfrmImpressaoSeparacao::TfrmImpressaoSeparacao(ModeloSeparacao modelo) : modelo_(modelo)
{
    qr.title = QStringLiteral("Relatório Padrão");
    mascaraQuantidade_ = mascaraSeparacao(LeParametrosImpressao().mascaraQuantidade);
    switch (modelo) {
    case ModeloSeparacao::RM2:
        montaRM2();
        break;
    case ModeloSeparacao::RM3:
        montaRM3();
        break;
    case ModeloSeparacao::RM4:
        montaRM4();
        break;
    case ModeloSeparacao::RM5:
        montaRM5();
        break;
    case ModeloSeparacao::RM6:
        montaRM6();
        break;
    }
}

// The company block with the title line under it ("Emissão:", and "ID:"
// for RM4 and RM6).
void TfrmImpressaoSeparacao::cabecalhoEmpresa(Band& b, bool comId)
{
    empresa_ = std::make_unique<BlocoEmpresa>(*this, b);
    Band& t = qr.addChild(b, 60);
    t.addLine(0, 2, 1900, 0);
    texto(t, 0, 10, 1200, 45, "lblTitulo").withSize(11).bold();
    campo(*this, t, 1220, 12, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 200);
    if (comId)
        campo(*this, t, 1600, 12, QStringLiteral("ID:"), 60, "ID_NF_COMERCIO", 240);
}

// The addressee: RM2 in separate texts, RM4 and RM6 in lines.
void TfrmImpressaoSeparacao::destinatario(Band& pai, bool separado)
{
    Band& d = qr.addChild(pai, 240);
    d.addLine(0, 2, 1900, 0).withPen(1);
    if (separado) {
        campo(*this, d, 0, 10, QStringLiteral("Cliente:"), 140, "NM_PESQUISA", 900);
        campo(*this, d, 1100, 10, QStringLiteral("Código:"), 140, "CD_PESSOA", 300);
        campo(*this, d, 0, 55, QStringLiteral("Entrega:"), 140, "NM_LOGRADOURO", 900);
        campo(*this, d, 1100, 55, QStringLiteral("N°:"), 60, "DS_NUMERO", 200);
        campo(*this, d, 1400, 55, QStringLiteral("Complemento:"), 230, "DS_COMPLEMENTO", 270);
        campo(*this, d, 0, 100, QStringLiteral("Bairro:"), 140, "NM_BAIRRO", 500);
        campo(*this, d, 700, 100, QStringLiteral("Cidade:"), 130, "NM_CIDADE", 500);
        campo(*this, d, 1400, 100, QStringLiteral("UF:"), 60, "SG_ESTADO", 100);
    } else {
        rotulo(d, 0, 10, 140, QStringLiteral("Cliente:"));
        texto(d, 140, 10, 250, 40, "CD_PESSOA");
        texto(d, 400, 10, 600, 40, "NM_PESQUISA");
        texto(d, 1000, 10, 900, 40, "NM_PESSOA");
        texto(d, 0, 55, 1100, 40, "qrlEnderecoEntrega");
        campo(*this, d, 1100, 55, QStringLiteral("Bairro:"), 120, "NM_BAIRRO", 680);
        texto(d, 0, 100, 1100, 40, "qrlCidadeEntrega");
    }
    campo(*this, d, 0, 145, QStringLiteral("Pessoa de Contato:"), 320, "NM_CONTATO", 600);
    campo(*this, d, 1000, 145, QStringLiteral("Departamento:"), 240, "DS_DEPARTAMENTO", 660);
    campo(*this, d, 0, 190, QStringLiteral("Fone 1:"), 130, "NO_FONE", 600);
    campo(*this, d, 1000, 190, QStringLiteral("Fone 2:"), 130, "NO_FAX", 600);
}

void TfrmImpressaoSeparacao::assinaturas(Band& b, int y)
{
    b.addText(0, y, 1200, 40, QStringLiteral("Nome Legível: ___________________________________"));
    b.addText(0, y + 70, 1200, 40, QStringLiteral("Depto / Setor: ______________________________________"));
    b.addText(0, y + 140, 1200, 40, QStringLiteral("Assinatura: ___________________________________"));
}

void TfrmImpressaoSeparacao::montaRM2()
{
    // Company block, title and addressee: first page only.
    Band& t = qr.addBand(BandKind::Title, 290);
    cabecalhoEmpresa(t, false);
    destinatario(t, true);
    Band& c = qr.addBand(BandKind::ColumnHeader, 55);
    colunasSeparacao(c, {{0, 80, "Item"},
                         {80, 540, "Descrição do Produto"},
                         {620, 200, "Cod.Interno"},
                         {820, 240, "Cod.Fabricante"},
                         {1060, 160, "Qtde"},
                         {1220, 140, "Unidade"},
                         {1360, 160, "Saldo"},
                         {1530, 200, "Localização"},
                         {1730, 170, "Estoque"}});
    Group& g = qr.addGroup(QStringLiteral("DS_OBSERVACOES"), 50, 0);
    g.header->name = QStringLiteral("grpLocalizacao");
    g.header->addField(0, 5, 1900, 40, QStringLiteral("DS_OBSERVACOES")).bold();
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 80, 40, QStringLiteral("NO_ITEM"));
    d.addField(80, 0, 540, 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.addField(620, 0, 200, 40, QStringLiteral("CD_PRODUTO"));
    d.addField(820, 0, 240, 40, QStringLiteral("CD_PRODUTO_FAB"));
    d.addField(1060, 0, 160, 40, QStringLiteral("QT_PRODUTO")).withMask(mascaraQuantidade_).align(kDireitaSeparacao);
    d.addField(1240, 0, 120, 40, QStringLiteral("DS_UNIDADE"));
    d.addField(1360, 0, 160, 40, QStringLiteral("SALDO_ATUAL")).withMask(mascaraQuantidade_).align(kDireitaSeparacao);
    d.addField(1540, 0, 190, 40, QStringLiteral("CD_LOCAL"));
    d.addField(1730, 0, 170, 40, QStringLiteral("QT_ESTOQUE_ATUAL"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao);
    Band& s = qr.addBand(BandKind::Summary, 110);
    s.addLine(0, 5, 1900, 0);
    campo(*this, s, 0, 20, QStringLiteral("Vendedor:"), 170, "VENDEDOR", 700);
    campo(*this, s, 0, 65, QStringLiteral("Prazo de Entrega:"), 300, "DS_PRAZO_ENTREGA", 700);
    RodapePadrao(*this, false);
}

void TfrmImpressaoSeparacao::montaRM4()
{
    Band& t = qr.addBand(BandKind::Title, 290);
    cabecalhoEmpresa(t, true);
    destinatario(t, false);
    Band& c = qr.addBand(BandKind::ColumnHeader, 55);
    colunasSeparacao(
        c,
        {{0, 1100, "Descrição do Produto"}, {1100, 350, "Cod.Interno"}, {1450, 250, "Qtde"}, {1700, 200, "Unidade"}});
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 1900, 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop).bold();
    Band& codigo = qr.addChild(d, 45);
    codigo.name = QStringLiteral("ChildBand2");
    codigo.addField(1100, 0, 350, 40, QStringLiteral("CD_PRODUTO"));
    codigo.addField(1450, 0, 250, 40, QStringLiteral("QT_PRODUTO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao);
    codigo.addField(1710, 0, 190, 40, QStringLiteral("DS_UNIDADE"));
    Band& legenda = qr.addChild(codigo, 45);
    legenda.name = QStringLiteral("ChildBand3");
    const char* titulos[] = {"Tipo Estoque", "Local", "Qtde", "Lote", "Apresentação", "Padrão"};
    const int xs[] = {100, 500, 800, 1100, 1380, 1650};
    const int ws[] = {400, 300, 220, 280, 270, 250};
    for (int k = 0; k < 6; ++k)
        rotulo(legenda, xs[k], 0, ws[k], QString::fromUtf8(titulos[k]))
            .align(k == 2 ? kDireitaSeparacao : Qt::AlignLeft | Qt::AlignVCenter);
    // A product without storage prints only its description.
    const auto comArmazenagem = [this](Band&) {
        const int id = qr.source->value(QStringLiteral("ID_ARMAZENA")).toInt();
        return id != 0;
    };
    codigo.beforePrint = comArmazenagem;
    legenda.beforePrint = comArmazenagem;
    auto linhas = std::make_unique<MemoryRowSource>(kColunasArmazenagem);
    armazenagem_ = linhas.get();
    Band& sub = qr.addBand(BandKind::SubDetail, 42);
    sub.source = armazenagem_;
    for (int k = 0; k < 6; ++k) {
        Element& e = sub.addField(xs[k], 0, ws[k], 40, kColunasArmazenagem[k]);
        if (k == 2)
            e.withMask(mascaraQuantidade_).align(kDireitaSeparacao);
    }
    sub.masterChanged = [this](const RowSource& m, RowSource&) {
        armazenagem_->clear();
        const int idArmazena = m.value(QStringLiteral("ID_ARMAZENA")).toInt();
        if (idArmazena == 0)
            return;
        leArmazenagem(idArmazena);
        for (const auto& l :
             linhasArmazenagem_.value(chaveArmazenagem(idArmazena, m.value(QStringLiteral("ID_PRODUTO")).toInt())))
            armazenagem_->append(l);
    };
    fontesExtras_.push_back(std::move(linhas));
    Band& s = qr.addBand(BandKind::Summary, 330);
    s.addLine(0, 5, 1900, 0);
    rotulo(s, 1100, 15, 300, QStringLiteral("Qtde Total:"));
    s.addSum(1450, 15, 250, 40, QStringLiteral("QT_PRODUTO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao)
        .bold();
    assinaturas(s, 80);
    s.addText(0, 290, 1200, 40, QStringLiteral("Data do Recebimento: ____ / ____ / ____"));
    RodapePadrao(*this, false);
}

void TfrmImpressaoSeparacao::leArmazenagem(int idArmazena)
{
    if (armazenagensLidas_.contains(idArmazena))
        return;
    armazenagensLidas_.insert(idArmazena, true);
    for (platform::db::Rows r = AbreLinhasArmazenagem(idArmazena); !r.eof(); r.next()) {
        std::vector<QVariant> linha;
        for (const QString& c : kColunasArmazenagem)
            linha.push_back(r[c].isNull() ? QVariant() : QVariant(r[c].asString()));
        linha[2] = QVariant::fromValue(r["QT_ARMAZENA_PRO"].asDecimal());
        linhasArmazenagem_[chaveArmazenagem(idArmazena, r["ID_PRODUTO"].asInteger())].push_back(std::move(linha));
    }
}

void TfrmImpressaoSeparacao::montaRM6()
{
    Band& h = qr.addBand(BandKind::PageHeader, 290);
    cabecalhoEmpresa(h, true);
    destinatario(h, false);
    Group& g = qr.addGroup(
        [](const RowSource& r) {
            return QVariant(r.text(QStringLiteral("DS_TP_ESTOQUE")) + QLatin1Char('|') +
                            r.text(QStringLiteral("DS_LOCAL_ARMAZENA")));
        },
        55, 0);
    g.header->name = QStringLiteral("grpLocalizacao");
    g.header->addField(0, 10, 900, 40, QStringLiteral("DS_TP_ESTOQUE")).bold().withBackground(kCinzaSeparacao);
    rotulo(*g.header, 950, 10, 100, QStringLiteral("Local:"));
    g.header->addField(1050, 10, 850, 40, QStringLiteral("SG_LOCAL_ARMAZENA")).bold();
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 300, 40, QStringLiteral("CD_PRODUTO")).bold();
    rotulo(d, 310, 0, 90, QStringLiteral("Qtde:"));
    d.addField(400, 0, 220, 40, QStringLiteral("QT_ARMAZENA_PRO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao);
    d.addField(640, 0, 100, 40, QStringLiteral("DS_UNIDADE"));
    rotulo(d, 760, 0, 90, QStringLiteral("Lote:"));
    d.addField(850, 0, 250, 40, QStringLiteral("NO_LOTE"));
    rotulo(d, 1110, 0, 220, QStringLiteral("Apresentação:"));
    d.addField(1330, 0, 250, 40, QStringLiteral("SG_APRES_PRODUTO"));
    rotulo(d, 1590, 0, 130, QStringLiteral("Padrão:"));
    d.addField(1720, 0, 180, 40, QStringLiteral("CD_OPCAO_TABELA"));
    Band& nome = qr.addChild(d, 45);
    nome.addField(0, 0, 1900, 40, QStringLiteral("DS_PRODUTO_NF")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& s = qr.addBand(BandKind::Summary, 360);
    s.addLine(0, 5, 1900, 0);
    rotulo(s, 0, 15, 200, QStringLiteral("Qtde Total:"));
    s.addSum(200, 15, 220, 40, QStringLiteral("QT_ARMAZENA_PRO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao)
        .bold();
    rotulo(s, 700, 15, 300, QStringLiteral("Peso Bruto Total:"));
    texto(s, 1000, 15, 250, 40, "VL_TOTAL_PESO_BRUT").align(kDireitaSeparacao);
    s.addText(1260, 15, 80, 40, QStringLiteral("Kg"));
    assinaturas(s, 80);
    s.addText(0, 290, 1500, 40, QStringLiteral("Data da Separação: ____ / ____ / ____  Hora: ____ : ____"));
    RodapePadrao(*this, false);
}

void TfrmImpressaoSeparacao::montaRM3()
{
    Band& h = qr.addBand(BandKind::PageHeader, 250);
    h.addImage(0, 0, 350, 200).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    texto(h, 370, 0, 1530, 55, "lbTitulo").withSize(12).bold();
    texto(h, 370, 55, 1530, 40, "qrlEntrega");
    campo(*this, h, 370, 100, QStringLiteral("Série:"), 100, "DS_SERIE_NF", 150);
    campo(*this, h, 650, 100, QStringLiteral("Nº Doc:"), 130, "NR_NOTA_FISCAL", 200);
    campo(*this, h, 1000, 100, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 200);
    campo(*this, h, 1380, 100, QStringLiteral("Ref. Cliente:"), 210, "DS_PEDIDO_CLIENTE", 310);
    campo(*this, h, 370, 145, QStringLiteral("Separador:"), 180, "TECNICO_ORCAMENTO", 430);
    campo(*this, h, 1000, 145, QStringLiteral("Agendamento:"), 220, "DT_AGENDAMENTO", 180);
    campo(*this, h, 1420, 145, QStringLiteral("Hora:"), 90, "HR_AGENDAMENTO", 150);
    campo(*this, h, 370, 190, QStringLiteral("Ref. Interna:"), 210, "DS_NOSSO_PEDIDO", 400);
    campo(*this, h, 1000, 190, QStringLiteral("Observações:"), 220, "DS_OBS_AGENDAMENTO", 680);
    h.addLine(0, 245, 1900, 0);
    Band& obs = qr.addBand(BandKind::Title, 95);
    obs.name = QStringLiteral("ChildBand1");
    rotulo(obs, 0, 5, 300, QStringLiteral("Observações:"));
    memo(*this, obs, 0, 50, 1900, 40, "TX_OBS_NF");
    obs.beforePrint = [this](Band&) { return !el("TX_OBS_NF")->text.trimmed().isEmpty(); };
    Band& c = qr.addBand(BandKind::ColumnHeader, 55);
    c.name = QStringLiteral("ChildBand3");
    colunasSeparacao(c, {{0, 300, "Local"},
                         {300, 400, "Apresentação"},
                         {700, 250, "Qtde"},
                         {950, 600, "Observações"},
                         {1550, 350, "Código Produto"}});
    for (const auto& e : c.elements())
        if (e->text == QStringLiteral("Apresentação"))
            e->name = QStringLiteral("lblApresentacao");
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 300, 40, QStringLiteral("SG_LOCAL_ARMAZENA"));
    d.addField(300, 0, 400, 40, QStringLiteral("DS_APRES_PRODUTO"));
    d.addField(700, 0, 250, 40, QStringLiteral("QT_ARMAZENA_PRO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao);
    d.addLine(960, 38, 580, 0).withPen(1);
    d.addField(1550, 0, 350, 40, QStringLiteral("CD_PRODUTO")).bold();
    Band& nome = qr.addChild(d, 45);
    nome.name = QStringLiteral("ChildBand2");
    nome.addField(0, 0, 1900, 40, QStringLiteral("DS_PRODUTO_NF")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    Band& dados = qr.addChild(nome, 45);
    dados.name = QStringLiteral("ChildBand4");
    dados.addField(0, 0, 1900, 40, QStringLiteral("TX_DADOS_ADICIONAIS")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    dados.beforePrint = [this](Band&) {
        return !qr.source->text(QStringLiteral("TX_DADOS_ADICIONAIS")).trimmed().isEmpty();
    };
    Band& sep = qr.addChild(dados, 8);
    sep.addLine(0, 4, 1900, 0).withPen(1);
    RodapeSistema(*this);
}

void TfrmImpressaoSeparacao::montaRM5()
{
    Band& h = qr.addBand(BandKind::PageHeader, 210);
    h.addImage(0, 0, 350, 200).withName(QStringLiteral("imgLogoMarca")).withFit(ImageFit::KeepAspect);
    texto(h, 370, 0, 1530, 55, "lbTitulo").withSize(12).bold();
    texto(h, 370, 55, 1530, 40, "qrlEntrega");
    campo(*this, h, 370, 100, QStringLiteral("Série:"), 100, "DS_SERIE_NF", 150);
    campo(*this, h, 650, 100, QStringLiteral("Nº Doc:"), 130, "NR_NOTA_FISCAL", 200);
    campo(*this, h, 1000, 100, QStringLiteral("Emissão:"), 150, "DT_EMISSAO", 200);
    campo(*this, h, 1380, 100, QStringLiteral("ID:"), 60, "ID_NF_COMERCIO", 460);
    campo(*this, h, 370, 145, QStringLiteral("Cliente:"), 130, "CLIENTE", 650);
    campo(*this, h, 1160, 145, QStringLiteral("Ref. Cliente:"), 210, "DS_PEDIDO_CLIENTE", 200);
    campo(*this, h, 1580, 145, QStringLiteral("Nossa Ref."), 170, "DS_NOSSO_PEDIDO", 150);
    h.addLine(0, 205, 1900, 0);
    Band& obs = qr.addBand(BandKind::Title, 95);
    obs.name = QStringLiteral("ChildBand1");
    rotulo(obs, 0, 5, 300, QStringLiteral("Observações:"));
    memo(*this, obs, 0, 50, 1900, 40, "TX_OBS_NF");
    obs.beforePrint = [this](Band&) { return !el("TX_OBS_NF")->text.trimmed().isEmpty(); };
    Band& c = qr.addBand(BandKind::ColumnHeader, 55);
    c.name = QStringLiteral("ChildBand3");
    colunasSeparacao(c, {{0, 150, "Nº Item"},
                         {150, 300, "Código p/ NF"},
                         {450, 900, "Descrição p/ NF"},
                         {1350, 250, "Qtde"},
                         {1600, 300, "Código Interno"}});
    Band& d = qr.addBand(BandKind::Detail, 45);
    d.addField(0, 0, 150, 40, QStringLiteral("NO_ITEM"));
    d.addField(150, 0, 300, 40, QStringLiteral("CD_PRODUTO_FAB"));
    d.addField(450, 0, 900, 40, QStringLiteral("NM_PRODUTO")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    d.addField(1350, 0, 250, 40, QStringLiteral("QT_PRODUTO")).withMask(mascaraQuantidade_).align(kDireitaSeparacao);
    d.addField(1610, 0, 290, 40, QStringLiteral("CD_PRODUTO")).bold();
    const QStringList colunas = {QStringLiteral("SG_APRES_PRODUTO"), QStringLiteral("NO_LOTE"),
                                 QStringLiteral("CD_OPCAO_TABELA"), QStringLiteral("SG_LOCAL_ARMAZENA"),
                                 QStringLiteral("QT_ARMAZENA_PRO")};
    auto linhas = std::make_unique<MemoryRowSource>(colunas);
    armazenagem_ = linhas.get();
    fontesExtras_.push_back(std::move(linhas));
    Band& sub = qr.addBand(BandKind::SubDetail, 42);
    sub.source = armazenagem_;
    rotulo(sub, 150, 0, 210, QStringLiteral("Apresentação:"));
    sub.addField(360, 0, 200, 40, colunas[0]);
    rotulo(sub, 570, 0, 90, QStringLiteral("Lote:"));
    sub.addField(660, 0, 250, 40, colunas[1]);
    rotulo(sub, 920, 0, 120, QStringLiteral("Padrão:"));
    sub.addField(1040, 0, 180, 40, colunas[2]);
    rotulo(sub, 1230, 0, 100, QStringLiteral("Local:"));
    sub.addField(1330, 0, 200, 40, colunas[3]);
    rotulo(sub, 1540, 0, 90, QStringLiteral("Qtde:"));
    sub.addField(1630, 0, 270, 40, colunas[4]).withMask(mascaraQuantidade_).align(kDireitaSeparacao);
    sub.masterChanged = [this, colunas](const RowSource& m, RowSource&) {
        armazenagem_->clear();
        for (const auto& l : linhasArmazenagem_.value(m.value(QStringLiteral("ID_PRODUTO")).toInt()))
            armazenagem_->append(l);
        it_iQtdeRegArm = armazenagem_->rowCount();
        it_iControleRegArm = 1;
    };
    // The separator follows the item's last storage line only.
    Band& separador = qr.addChild(sub, 10);
    separador.name = QStringLiteral("qrsSeparador");
    separador.addLine(0, 5, 1900, 0).withPen(1).withName(QStringLiteral("lnSeparador"));
    separador.beforePrint = [this](Band&) {
        if (it_iControleRegArm == it_iQtdeRegArm) {
            it_iControleRegArm = 1;
            return true;
        }
        ++it_iControleRegArm;
        return false;
    };
    Band& s = qr.addBand(BandKind::Summary, 60);
    s.addLine(0, 5, 1900, 0);
    rotulo(s, 1100, 15, 250, QStringLiteral("Qtde Total:"));
    s.addSum(1350, 15, 250, 40, QStringLiteral("QT_PRODUTO"))
        .withMask(mascaraQuantidade_)
        .align(kDireitaSeparacao)
        .bold();
    RodapeSistema(*this);
}

void TfrmImpressaoSeparacao::Abre(int idNfComercio)
{
    const ContextoImpressao& c = contextoImpressao();
    qr.copies = c.iCopias;
    IBQ_NF_Comercio = AbreDocumentoServico(idNfComercio);
    switch (modelo_) {
    case ModeloSeparacao::RM2:
        IBQ_Linhas = AbreItensRM2(idNfComercio);
        break;
    case ModeloSeparacao::RM3:
        IBQ_Linhas = AbreArmazenagemRM3(idNfComercio);
        break;
    case ModeloSeparacao::RM4:
        IBQ_Linhas = AbreProdutosRM4(idNfComercio);
        break;
    case ModeloSeparacao::RM5: {
        IBQ_Linhas = AbreItensRM5(idNfComercio);
        for (platform::db::Rows r = AbreArmazenagemRM5(idNfComercio); !r.eof(); r.next())
            linhasArmazenagem_[r["ID_PRODUTO"].asInteger()].push_back(
                {r["SG_APRES_PRODUTO"].asString(), r["NO_LOTE"].asString(), r["CD_OPCAO_TABELA"].asString(),
                 r["SG_LOCAL_ARMAZENA"].asString(), QVariant::fromValue(r["QT_ARMAZENA_PRO"].asDecimal())});
        break;
    }
    case ModeloSeparacao::RM6:
        IBQ_Linhas = AbreArmazenagemRM6(idNfComercio);
        break;
    }
    qr.source = &fonte(IBQ_Linhas);
    const platform::db::Rows& doc = IBQ_NF_Comercio;
    if (doc.eof())
        return;
    const auto s = [&](const char* campo) { return textoDe(doc, campo); };
    const ParametrosImpressao p = LeParametrosImpressao();
    poe("DT_EMISSAO", dataDe(doc, "DT_EMISSAO"));
    poe("ID_NF_COMERCIO", s("ID_NF_COMERCIO"));
    for (const char* campo :
         {"NM_CONTATO", "DS_DEPARTAMENTO", "NO_FONE", "NO_FAX", "DS_PRAZO_ENTREGA", "DS_SERIE_NF", "DS_PEDIDO_CLIENTE",
          "DS_NOSSO_PEDIDO", "TECNICO_ORCAMENTO", "DS_OBS_AGENDAMENTO", "TX_OBS_NF"})
        poe(campo, s(campo));
    poe("NR_NOTA_FISCAL", s("NR_NOTA_FISCAL"));
    poe("DT_AGENDAMENTO", dataDe(doc, "DT_AGENDAMENTO"));
    poe("HR_AGENDAMENTO", horaDe(doc, "HR_AGENDAMENTO"));
    poe("VENDEDOR", s("PESQUISA_VENDEDOR"));
    // The addressee and its delivery address.
    poe("NM_PESQUISA", s("PESQUISA_DESTINATARIO"));
    poe("NM_PESSOA", s("NM_DESTINATARIO"));
    poe("CD_PESSOA", s("CD_DESTINATARIO"));
    poe("NM_LOGRADOURO", s("ENT_LOGRADOURO"));
    poe("DS_NUMERO", s("ENT_NUMERO"));
    poe("DS_COMPLEMENTO", s("ENT_COMPLEMENTO"));
    poe("NM_BAIRRO", s("ENT_BAIRRO"));
    poe("NM_CIDADE", s("ENT_CIDADE"));
    poe("SG_ESTADO", s("ENT_UF"));
    poe("qrlEnderecoEntrega",
        s("ENT_LOGRADOURO") + QStringLiteral(", Nº ") + s("ENT_NUMERO") + QStringLiteral(" - ") + s("ENT_COMPLEMENTO"));
    poe("qrlCidadeEntrega", QStringLiteral("Cidade: ") + s("ENT_CIDADE") + QStringLiteral(" - ") + s("ENT_UF"));
    poe("CLIENTE", s("CD_DESTINATARIO") + QLatin1Char(' ') + s("PESQUISA_DESTINATARIO"));
    poe("VL_TOTAL_PESO_BRUT",
        platform::formatFloat(doc["VL_TOTAL_PESO_BRUT"].asDecimal(), QStringLiteral("###,##0.000")));
    if (modelo_ == ModeloSeparacao::RM3 || modelo_ == ModeloSeparacao::RM5) {
        poe("lbTitulo", c.NmImpressao);
        if (modelo_ == ModeloSeparacao::RM3) {
            poe("qrlEntrega", s("ENT_CIDADE") + QStringLiteral(" - ") + s("ENT_UF") + QStringLiteral("      CEP: ") +
                                  s("ENT_CEP").left(5) + QStringLiteral(" - ") + s("ENT_CEP").mid(5, 3));
            const QString apresentacao = LeParametrosServico().apresentacao;
            if (!apresentacao.isEmpty())
                el("lblApresentacao")->text = apresentacao;
        } else {
            poe("qrlEntrega", s("CID_ENTREGA") + QStringLiteral(" - ") + s("UF_ENTREGA"));
        }
        QImage logo;
        if (modelo_ == ModeloSeparacao::RM5) {
            // The company's photo, when there is one, is the logo.
            const QString codigo = textoDe(AbreEmitenteLayout(doc["ID_EMPRESA"].asInteger()), "CD_PESSOA");
            if (!codigo.isEmpty())
                logo = QImage::fromData(
                    LeImagem(ArquivoPastaDados({QStringLiteral("Pessoas"), codigo + QStringLiteral(".JPG")}), false));
        }
        if (logo.isNull())
            logo = QImage::fromData(p.logo);
        el("imgLogoMarca")->image = logo;
        return;
    }
    poe("lblTitulo", TituloNumerado(c.NmImpressao, s("DS_SERIE_NF"), doc["NR_NOTA_FISCAL"].asInteger()));
    empresa_->preenche(doc["ID_EMPRESA"].asInteger(), doc["ID_NAT_OPERACAO"].asInteger());
}

PartesLayout PartesSeparacao(int idNfComercio, ModeloSeparacao modelo)
{
    PartesLayout partes;
    auto p = std::make_unique<TfrmImpressaoSeparacao>(modelo);
    p->Abre(idNfComercio);
    partes.push_back(std::move(p));
    return partes;
}

namespace {

bool mostraSeparacao(ModeloSeparacao modelo, const char* nome)
{
    MostraPreviewComposto(PartesSeparacao(contextoImpressao().idNfComercio, modelo), QString::fromLatin1(nome));
    return true;
}

}  // namespace

bool ImprimeModeloRM2() { return mostraSeparacao(ModeloSeparacao::RM2, "previewImpressaoRM2"); }
bool ImprimeModeloRM3() { return mostraSeparacao(ModeloSeparacao::RM3, "previewImpressaoRM3"); }
bool ImprimeModeloRM4() { return mostraSeparacao(ModeloSeparacao::RM4, "previewImpressaoRM4"); }
bool ImprimeModeloRM5() { return mostraSeparacao(ModeloSeparacao::RM5, "previewImpressaoRM5"); }
bool ImprimeModeloRM6() { return mostraSeparacao(ModeloSeparacao::RM6, "previewImpressaoRM6"); }

}  // namespace printing::forms
