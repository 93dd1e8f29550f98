#include "printing/forms/UnFichaPessoa.h"

#include "data/UnDmDezeridi.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform::report;
namespace pp = printing::pessoas;

namespace printing::forms {

namespace {

// Pixels of the record sheet's contact block (zoom 100), in tenths of a millimetre.
int pixelsFicha(int pixels)
{
    return pp::UnidadesParaDecimos(pixels, 100);
}

Element& rotuloFicha(Band& b, int x, int y, int w, const QString& texto, bool negrito = false)
{
    return b.addText(x, y, w, 45, texto).bold(negrito);
}

class FichaPrincipal : public ParteLayout {
public:
    FichaPrincipal(const pp::FichaPessoa& f, const QString& documentoTela, const QByteArray& logo)
    {
        qr.title = QStringLiteral("Ficha Cadastral");
        qr.source = &umaLinha();
        const int w = qr.page.printableWidth();
        Band& t = qr.addBand(BandKind::Detail, 577);
        t.name = QStringLiteral("QRBand1");
        t.addText(0, 0, w - 420, 80, QStringLiteral("Ficha Cadastral")).withSize(16).align(Qt::AlignCenter);
        Element& img = t.addImage(w - 400, 0, 400, 200).withName(QStringLiteral("QRImage1")).withFit(ImageFit::KeepAspect);
        img.image = QImage::fromData(logo);
        const bool fisica = f.tipo == QLatin1String("F");
        t.addText(0, 220, w - 500, 50, f.pesquisa).withSize(10).bold();
        rotuloFicha(t, w - 480, 220, 130, QStringLiteral("Código:"));
        t.addText(w - 340, 220, 340, 45, f.codigo);
        rotuloFicha(t, 0, 280, 260, fisica ? QStringLiteral("Nome Completo:") : QStringLiteral("Razão Social:"));
        t.addText(260, 280, w - 760, 45, f.nome);
        rotuloFicha(t, w - 480, 280, 160, QStringLiteral("Cadastro:"));
        t.addText(w - 320, 280, 320, 45, f.cadastro.isValid() ? f.cadastro.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        rotuloFicha(t, 0, 340, 260, QStringLiteral("Tipo de Pessoa:"));
        t.addText(260, 340, 400, 45, fisica ? QStringLiteral("Pessoa Física") : QStringLiteral("Pessoa Jurídica"));
        rotuloFicha(t, 700, 340, 150, fisica ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:"));
        t.addText(850, 340, 450, 45, pp::DocumentoFicha(f.cnpjCpf, documentoTela)).withName(QStringLiteral("lblCNPJCPF"));
        rotuloFicha(t, 1320, 340, 200, fisica ? QStringLiteral("RG:") : QStringLiteral("Inscr.Est.:"));
        t.addText(1520, 340, w - 1520, 45, f.ieRg);
        rotuloFicha(t, 0, 400, 420, fisica ? QStringLiteral("Reg. Conselho Regional:") : QStringLiteral("Nº Registro SUFRAMA:"));
        t.addText(420, 400, 500, 45, fisica ? f.conselho : f.suframa);
        rotuloFicha(t, 950, 400, 400, fisica ? QStringLiteral("Inscrição do Produtor:") : QStringLiteral("Nº Registro MAPA:"));
        t.addText(1350, 400, w - 1350, 45, fisica ? f.produtor : f.mapa);
        rotuloFicha(t, 0, 460, 380, QStringLiteral("Categorias da Pessoa: "));
        t.addText(380, 460, w - 380, 45, pp::CategoriasFicha(f)).withName(QStringLiteral("lblCategorias"));
        rotuloFicha(t, 0, 520, 300, QStringLiteral("Site na Internet:"));
        t.addText(300, 520, w - 300, 45, f.webSite);

        const bool cliente = f.ctCliente.trimmed() == QLatin1String("S");
        const bool fornecedor = f.ctFornecedor.trimmed() == QLatin1String("S");
        Band& c = qr.addChild(t, 283);
        c.name = QStringLiteral("ChildBand1");
        c.beforePrint = [cliente](Band&) { return cliente; };
        c.addLine(0, 10, w, 0);
        rotuloFicha(c, 0, 25, w, QStringLiteral("DETALHES DO CLIENTE"), true);
        rotuloFicha(c, 0, 85, 320, QStringLiteral("Uso dos Produtos:"));
        c.addText(320, 85, 600, 45, pp::UsoProdutosFicha(f.ctCategoria));
        rotuloFicha(c, 950, 85, 200, QStringLiteral("Potencial:"));
        c.addText(1150, 85, w - 1150, 45, f.potencial);
        rotuloFicha(c, 0, 140, 320, QStringLiteral("Atividade:"));
        c.addText(320, 140, 600, 45, f.atividade);
        rotuloFicha(c, 950, 140, 200, QStringLiteral("Região:"));
        c.addText(1150, 140, w - 1150, 45, f.regiao);
        rotuloFicha(c, 0, 195, 320, QStringLiteral("Vendedor:"));
        c.addText(320, 195, 600, 45, f.vendedor);
        rotuloFicha(c, 950, 195, 320, QStringLiteral("Limite do crédito:"));
        c.addText(1270, 195, 400, 45,
                  f.temLimite ? platform::formatFloat(f.limiteCredito, QStringLiteral("##,###,###,##0.00")) : QString());
        rotuloFicha(c, 0, 240, 360, QStringLiteral("Situação do Crétido:"));
        c.addText(360, 240, w - 360, 45, f.situacaoCredito);

        Band& s = qr.addChild(c, 148);
        s.name = QStringLiteral("ChildBand2");
        s.beforePrint = [fornecedor](Band&) { return fornecedor; };
        s.addLine(0, 10, w, 0);
        rotuloFicha(s, 0, 25, w, QStringLiteral("DETALHES DO FORNECEDOR"), true);
        rotuloFicha(s, 0, 85, 320, QStringLiteral("Atividade:"));
        s.addText(320, 85, 900, 45, f.atividade);
        rotuloFicha(s, 1250, 85, 150, QStringLiteral("NIRE:"));
        s.addText(1400, 85, w - 1400, 45, f.nire);
    }
};

class FichaContatos : public ParteLayout {
public:
    explicit FichaContatos(const std::vector<pp::ContatoFicha>& contatos) : contatos_(contatos), linhas_({QStringLiteral("I")})
    {
        qr.title = QStringLiteral("Ficha Cadastral");
        for (int i = 0; i < int(contatos_.size()); ++i)
            linhas_.append({i});
        qr.source = &linhas_;
        const int w = qr.page.printableWidth();
        Band& t = qr.addBand(BandKind::Title, 110);
        t.addLine(0, 10, w, 0);
        rotuloFicha(t, 0, 30, w, QStringLiteral("INFORMAÇÕES PARA CONTATO"), true).withSize(10);
        Band& b = qr.addBand(BandKind::Detail, pixelsFicha(98));
        b.name = QStringLiteral("QRBand3");
        papel_ = &b.addText(0, pixelsFicha(3), w, pixelsFicha(18), QString()).withName(QStringLiteral("lblPapel")).bold();
        const auto campo = [&](int x, int linha, int largura, const char* rotulo) {
            linhas0_.push_back(&b.addText(x, pixelsFicha(linha), largura, pixelsFicha(18), QString::fromUtf8(rotulo)));
        };
        const auto valor = [&](int x, int linha, int largura, const char* nome) -> Element& {
            Element& e = b.addText(x, pixelsFicha(linha), largura, pixelsFicha(18), QString()).withName(QLatin1String(nome));
            linhas0_.push_back(&e);
            return e;
        };
        campo(0, 25, 160, "Nome:");
        valor(160, 25, 900, "lblNome");
        campo(1100, 25, 260, "Departamento:");
        valor(1360, 25, w - 1360, "lblDepartamento");
        campo(0, 50, 160, "Fone:");
        valor(160, 50, 500, "lblFone");
        valor(680, 50, 500, "lblTipoFone");
        campo(1200, 50, 220, "Nascimento:");
        valor(1420, 50, w - 1420, "lblNascimento");
        campo(0, 74, 160, "Email:");
        valor(160, 74, w - 160, "lblEmail");
        regua_ = &b.addLine(0, pixelsFicha(94), w, 0).withName(QStringLiteral("QRShape3"));
        for (Element* e : linhas0_)
            topos_.push_back(e->y);
        b.beforePrint = [this](Band& band) {
            const pp::ContatoFicha& c = contatos_[std::size_t(linhas_.value(QStringLiteral("I")).toInt())];
            // Each block starts again from the designed layout.
            band.height = pixelsFicha(98);
            regua_->y = pixelsFicha(94);
            for (std::size_t i = 0; i < linhas0_.size(); ++i)
                linhas0_[i]->y = topos_[i];
            const QStringList papeis = pp::PapeisContato(c);
            papel_->text = papeis.join(QLatin1Char('\n'));
            papel_->height = pixelsFicha(18) * std::max<int>(1, int(papeis.size()));
            // Each role line after the first makes the block 20 pixels taller.
            const int extra = pixelsFicha(20) * std::max<int>(0, int(papeis.size()) - 1);
            band.height += extra;
            regua_->y += extra;
            for (Element* e : linhas0_)
                e->y += extra;
            poe("lblNome", c.nome);
            poe("lblDepartamento", c.departamento);
            poe("lblFone", c.fone);
            poe("lblTipoFone", pp::TipoFoneContato(c));
            poe("lblNascimento", c.nascimento.isValid() ? c.nascimento.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            poe("lblEmail", pp::EmailContato(c));
            return true;
        };
    }

private:
    std::vector<pp::ContatoFicha> contatos_;
    MemoryRowSource linhas_;
    Element* papel_ = nullptr;
    Element* regua_ = nullptr;
    std::vector<Element*> linhas0_;
    std::vector<int> topos_;
};

class FichaEnderecos : public ParteLayout {
public:
    explicit FichaEnderecos(const std::vector<pp::EnderecoFicha>& enderecos)
        : enderecos_(enderecos), linhas_({QStringLiteral("I")})
    {
        qr.title = QStringLiteral("Ficha Cadastral");
        for (int i = 0; i < int(enderecos_.size()); ++i)
            linhas_.append({i});
        qr.source = &linhas_;
        const int w = qr.page.printableWidth();
        Band& t = qr.addBand(BandKind::Title, 110);
        t.addLine(0, 10, w, 0);
        rotuloFicha(t, 0, 30, w, QStringLiteral("ENDEREÇOS"), true).withSize(10);
        Band& b = qr.addBand(BandKind::Detail, 250);
        b.name = QStringLiteral("QRBand2");
        texto(b, 0, 10, w, 45, "lblTipoEndereco").bold();
        rotuloFicha(b, 0, 65, 200, QStringLiteral("Endereço:"));
        texto(b, 200, 65, 1300, 45, "lblLogradouro");
        rotuloFicha(b, 1550, 65, 60, QStringLiteral("Nº"));
        texto(b, 1610, 65, w - 1610, 45, "lblNumero");
        rotuloFicha(b, 0, 120, 240, QStringLiteral("Complemento:"));
        texto(b, 240, 120, 800, 45, "lblComplemento");
        rotuloFicha(b, 1100, 120, 140, QStringLiteral("Bairro:"));
        texto(b, 1240, 120, w - 1240, 45, "lblBairro");
        rotuloFicha(b, 0, 175, 140, QStringLiteral("Cidade:"));
        texto(b, 140, 175, 900, 45, "lblCidade");
        rotuloFicha(b, 1100, 175, 140, QStringLiteral("Estado:"));
        texto(b, 1240, 175, 120, 45, "lblEstado");
        rotuloFicha(b, 1400, 175, 100, QStringLiteral("CEP:"));
        texto(b, 1500, 175, w - 1500, 45, "lblCEP");
        b.addLine(0, 235, w, 0);
        b.beforePrint = [this](Band&) {
            const pp::EnderecoFicha& e = enderecos_[std::size_t(linhas_.value(QStringLiteral("I")).toInt())];
            poe("lblTipoEndereco", pp::TipoEnderecoFicha(e));
            poe("lblLogradouro", e.logradouro);
            poe("lblNumero", e.numero);
            poe("lblComplemento", e.complemento);
            poe("lblBairro", e.bairro);
            poe("lblCidade", e.cidade);
            poe("lblEstado", e.estado);
            poe("lblCEP", e.cep);
            return true;
        };
    }

private:
    std::vector<pp::EnderecoFicha> enderecos_;
    MemoryRowSource linhas_;
};

class FichaObservacoes : public ParteLayout {
public:
    explicit FichaObservacoes(const QString& observacoes)
    {
        qr.title = QStringLiteral("Ficha Cadastral");
        const int w = qr.page.printableWidth();
        Band& s = qr.addBand(BandKind::Summary, 170);
        s.addLine(0, 10, w, 0);
        rotuloFicha(s, 0, 30, w, QStringLiteral("DADOS ADICIONAIS"), true).withSize(10);
        s.addText(0, 90, w, 60, observacoes).withName(QStringLiteral("DBMemo1")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    }
};

}  // namespace

PartesLayout PartesFichaCadastral(const pp::FichaPessoa& ficha, const std::vector<pp::ContatoFicha>& contatos,
                                  const std::vector<pp::EnderecoFicha>& enderecos, const QString& documentoTela,
                                  const QByteArray& logo)
{
    PartesLayout p;
    p.push_back(std::make_unique<FichaPrincipal>(ficha, documentoTela, logo));
    p.push_back(std::make_unique<FichaContatos>(contatos));
    p.push_back(std::make_unique<FichaEnderecos>(enderecos));
    p.push_back(std::make_unique<FichaObservacoes>(ficha.observacoes));
    return p;
}

void ImprimeFichaCadastral(int idPessoa)
{
    if (idPessoa <= 0)
        return;
    auto& tr = shared::mainConnection().IBTransaction;
    const pp::FichaPessoa f = pp::LeFichaPessoa(tr, idPessoa);
    if (f.idPessoa == 0)
        return;
    MostraPreviewComposto(
        PartesFichaCadastral(f, pp::LeContatosFicha(tr, idPessoa), pp::LeEnderecosFicha(tr, idPessoa),
                             FormataCNPJCPF(f.cnpjCpf), LeParametrosImpressao().logo),
        QStringLiteral("frmRelCadastroPessoas"));
}

}  // namespace printing::forms

using namespace printing::forms;

namespace {

const QStringList kColunasRelPessoas{QStringLiteral("I"), QStringLiteral("NM_PESQUISA")};

}  // namespace

TfrmRelPessoas::TfrmRelPessoas(std::vector<pp::PessoaLista> pessoas, const QString& titulo, bool contatoPrincipal,
                               bool contatoFinanceiro, bool contatoComercial, QWidget* parent)
    : TfrmRelatorioPadrao(parent), pessoas_(std::move(pessoas))
{
    setObjectName(QStringLiteral("frmRelPessoas"));
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    qr.page.topMargin = 100;
    qr.page.bottomMargin = 160;
    qr.page.leftMargin = 80;
    qr.page.rightMargin = 100;
    qr.printIfEmpty = false;
    lblData->text = QStringLiteral("Impressão:");
    lblData->width = 160;
    QRSysData2->x = 170;
    QRSysData3->x = 370;
    linhas_ = std::make_unique<MemoryRowSource>(kColunasRelPessoas);
    for (int i = 0; i < int(pessoas_.size()); ++i)
        linhas_->append({i, pessoas_[std::size_t(i)].pesquisa});
    qr.source = linhas_.get();
    const int w = qr.page.printableWidth();
    // Columns of the heads and of the person block.
    const int xb = 950, xc = 1450, xcid = 1250, xuf = 1780;
    Band& h = *PageHeaderBand1;
    h.height = 537;
    QFont cabeca = qr.baseFont;
    cabeca.setBold(true);
    cabeca.setUnderline(true);
    const auto head = [&](int x, int linha, int largura, const QString& texto) {
        return &h.addText(x, 250 + linha * 55, largura, 45, texto).withFont(cabeca);
    };
    head(0, 0, 900, QStringLiteral("Nome Fantasia"));
    head(xb, 0, 450, QStringLiteral("Código"));
    head(xc, 0, w - xc, QStringLiteral("Telefone"));
    head(0, 1, 900, QStringLiteral("Razão Social"));
    head(xb, 1, 450, QStringLiteral("CNPJ / CPF"));
    head(xc, 1, w - xc, QStringLiteral("I.E / R.G"));
    head(0, 2, 900, QStringLiteral("Endereço"));
    head(xb, 2, w - xb, QStringLiteral("Complemento"));
    head(0, 3, 900, QStringLiteral("Bairro"));
    head(xb, 3, 280, QStringLiteral("CEP"));
    head(xcid, 3, 500, QStringLiteral("Cidade"));
    head(xuf, 3, w - xuf, QStringLiteral("Estado"));
    Element* grupo = head(0, 4, 900, QString());
    grupo->name = QStringLiteral("lblGrupo");
    head(xb, 4, w - xb, QStringLiteral("Categorias da Pessoa"));
    h.addLine(0, 530, w, 0);
    h.beforePrint = [grupo](Band&) {
        grupo->text = NomeCategoriaPessoa(QStringLiteral("GRUPO"));
        return true;
    };

    const auto pessoa = [this]() -> const pp::PessoaLista& {
        return pessoas_[std::size_t(linhas_->value(QStringLiteral("I")).toInt())];
    };
    const auto texto = [&](Band& b, int x, int linha, int largura, std::function<QString(const pp::PessoaLista&)> f) {
        return &b.addExpression(x, 10 + linha * 55, largura, 45, [pessoa, f](const Context&) { return QVariant(f(pessoa())); });
    };
    Band& d = *DetailBand1;
    d.height = 286;
    texto(d, 0, 0, 900, [](const pp::PessoaLista& p) { return p.pesquisa; });
    texto(d, xb, 0, 450, [](const pp::PessoaLista& p) { return p.codigo; });
    texto(d, xc, 0, w - xc, [](const pp::PessoaLista& p) { return p.fone; });
    texto(d, 0, 1, 900, [](const pp::PessoaLista& p) { return p.nome; });
    texto(d, xb, 1, 450, [](const pp::PessoaLista& p) { return p.cnpjCpf; });
    texto(d, xc, 1, w - xc, [](const pp::PessoaLista& p) { return p.ieRg; });
    texto(d, 0, 2, 900, [](const pp::PessoaLista& p) { return pp::EnderecoLista(p); });
    texto(d, xb, 2, w - xb, [](const pp::PessoaLista& p) { return p.complemento; });
    texto(d, 0, 3, 900, [](const pp::PessoaLista& p) { return p.bairro; });
    texto(d, xb, 3, 280, [](const pp::PessoaLista& p) { return pp::CepLista(p.cep); });
    texto(d, xcid, 3, 500, [](const pp::PessoaLista& p) { return p.cidade; });
    texto(d, xuf, 3, w - xuf, [](const pp::PessoaLista& p) { return p.estado; });
    texto(d, 0, 4, 900, [](const pp::PessoaLista& p) { return p.grupo; });
    texto(d, xb, 4, w - xb, [](const pp::PessoaLista& p) { return pp::CategoriasLista(p); })
        ->wrap()
        .align(Qt::AlignLeft | Qt::AlignTop)
        .withName(QStringLiteral("QRMemoCategorias"));

    struct Linha {
        const char* legenda;
        pp::TipoContato tipo;
        bool ligada;
    };
    Band* anterior = &d;
    for (const Linha& l : {Linha{"Contato Principal:", pp::TipoContato::Principal, contatoPrincipal},
                           Linha{"Contato Financeiro:", pp::TipoContato::Cobranca, contatoFinanceiro},
                           Linha{"Contato Comercial:", pp::TipoContato::Comercial, contatoComercial}}) {
        Band& c = qr.addChild(*anterior, 55);
        c.addText(0, 5, 330, 45, QString::fromUtf8(l.legenda)).bold();
        Element& nome = c.addText(330, 5, 650, 45, QString());
        c.addText(1000, 5, 100, 45, QStringLiteral("Fone:")).bold();
        Element& fone = c.addText(1100, 5, 300, 45, QString());
        c.addText(1420, 5, 110, 45, QStringLiteral("Email:")).bold();
        Element& email = c.addText(1530, 5, w - 1530, 45, QString());
        const bool ligada = l.ligada;
        const pp::TipoContato tipo = l.tipo;
        Element* pNome = &nome;
        Element* pFone = &fone;
        Element* pEmail = &email;
        c.beforePrint = [this, pessoa, ligada, tipo, pNome, pFone, pEmail](Band&) {
            if (!ligada)
                return false;
            contato_ = pp::BuscaContato(shared::mainConnection().IBTransaction, pessoa().idPessoa, tipo);
            pNome->text = contato_.nome;
            pFone->text = contato_.telefone;
            pEmail->text = contato_.email;
            return true;
        };
        anterior = &c;
    }
    Band& regua = qr.addChild(*anterior, 20);
    regua.addLine(0, 10, w, 0);
}

TfrmRelPessoas::~TfrmRelPessoas() = default;

TfrmParRelPessoas::TfrmParRelPessoas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelPessoas"));
    setWindowTitle(QStringLiteral("Relatório de Pessoas"));
    QWidget* a = areaParametros();
    auto* v = new QVBoxLayout(a);
    auto* form = new QFormLayout;
    MaskEdit1 = new QLineEdit(QStringLiteral("Relatório de Pessoas"), a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMinimumWidth(360);
    auto* l = new QLabel(QStringLiteral("&Nome do Relatório:"), a);
    l->setBuddy(MaskEdit1);
    form->addRow(l, MaskEdit1);
    v->addLayout(form);
    auto* grupo = new QGroupBox(QStringLiteral("Opções para Impressão"), a);
    auto* g = new QVBoxLayout(grupo);
    rbApenasSelecionados =
        new QRadioButton(QStringLiteral("Apenas as Pessoas &Selecionadas        ( Qtde: 000.000 )"), grupo);
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    rbTodasPessoas = new QRadioButton(QStringLiteral("&Todas as Pessoas                                ( Qtde: 000.000 )"), grupo);
    rbTodasPessoas->setObjectName(QStringLiteral("rbTodasPessoas"));
    rbTodasPessoas->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("&Alterar Seleção de Pessoas"), grupo);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    g->addWidget(rbApenasSelecionados);
    g->addWidget(rbTodasPessoas);
    g->addWidget(BitBtn1, 0, Qt::AlignLeft);
    v->addWidget(grupo);
    cbContatoPrincipal = new QCheckBox(QStringLiteral("Mostrar o contato &Principal"), a);
    cbContatoPrincipal->setObjectName(QStringLiteral("cbContatoPrincipal"));
    cbContatoFinanceiro = new QCheckBox(QStringLiteral("Mostrar o contato Financ&eiro"), a);
    cbContatoFinanceiro->setObjectName(QStringLiteral("cbContatoFinanceiro"));
    cbContatoComercial = new QCheckBox(QStringLiteral("Mostrar o contato &Comercial"), a);
    cbContatoComercial->setObjectName(QStringLiteral("cbContatoComercial"));
    for (QCheckBox* c : {cbContatoPrincipal, cbContatoFinanceiro, cbContatoComercial})
        v->addWidget(c);
    v->addStretch();
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(BitBtn1, &QPushButton::clicked, this, [] { shell::runGuarded([] { AbreSelecaoPessoas(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(MaskEdit1, rbTodasPessoas);
    setTabOrder(rbTodasPessoas, BitBtn1);
    setTabOrder(BitBtn1, cbContatoPrincipal);
    setTabOrder(cbContatoPrincipal, cbContatoFinanceiro);
    setTabOrder(cbContatoFinanceiro, cbContatoComercial);
    setTabOrder(cbContatoComercial, btnConfirmar);
}

void TfrmParRelPessoas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    btnConfirmar->setEnabled(DireitoConfirmar(this));
    MaskEdit1->setFocus();
}

void TfrmParRelPessoas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    auto& tr = shared::mainConnection().IBTransaction;
    const bool rh = VeFuncionarios();
    rbTodasPessoas->setText(pp::LegendaQuantidade(rbTodasPessoas->text(), pp::ContaPessoas(tr, false, rh)));
    rbApenasSelecionados->setText(pp::LegendaQuantidade(rbApenasSelecionados->text(), pp::ContaPessoas(tr, true, rh)));
}

TfrmRelPessoas* TfrmParRelPessoas::btnConfirmarClick()
{
    auto pessoas = pp::LePessoasLista(shared::mainConnection().IBTransaction, rbApenasSelecionados->isChecked(),
                                      VeFuncionarios());
    if (pessoas.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    auto* layout = new TfrmRelPessoas(std::move(pessoas), MaskEdit1->text(), cbContatoPrincipal->isChecked(),
                                      cbContatoFinanceiro->isChecked(), cbContatoComercial->isChecked(), this);
    platform::ui::ReportPreview* preview = layout->Preview();
    QObject::connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    return layout;
}

namespace printing::forms {

void installFichaPessoa()
{
    shell::registerForm(QStringLiteral("TfrmParRelPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelPessoas(parent); });
    // The sheet is a preview of its own: nothing is left to place.
    shell::registerForm(QStringLiteral("TfrmRelCadastroPessoas"), [](QWidget*) -> QWidget* {
        // The person the register shows.
        int id = 0;
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            for (QWidget* tela : mw->listaFormularios())
                if (auto* registro = qobject_cast<TfrmCadastroPessoas*>(tela)) {
                    platform::db::DataSet* ds = registro->dsPadrao ? registro->dsPadrao->dataSet() : nullptr;
                    if (ds && ds->active() && !ds->isEmpty())
                        id = ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt();
                    break;
                }
        if (id == 0 && DmDezeridi && DmDezeridi->IBQ_Pessoas.active() && !DmDezeridi->IBQ_Pessoas.isEmpty())
            id = DmDezeridi->IBQ_Pessoas.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
        ImprimeFichaCadastral(id);
        return nullptr;
    });
}

}  // namespace printing::forms
