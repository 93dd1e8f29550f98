#include "commercial/forms/UnConfEntradaProduto.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/UnPastaServidor.h"
#include "shell/forms/Application.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace commercial::forms {

namespace {

// The program's alarm: one sound effect per conference, started again on
// each tick (play() returns at once).
class AlarmeSom : public AlarmeConferencia {
public:
    void toca(const QString& arquivo) override
    {
        const QUrl url = QUrl::fromLocalFile(arquivo);
        if (efeito_.source() != url)
            efeito_.setSource(url);
        efeito_.play();
    }

private:
    QSoundEffect efeito_;
};

FabricaAlarmeConferencia& fabricaAlarme()
{
    static FabricaAlarmeConferencia f;
    return f;
}

}  // namespace

void setAlarmeConferencia(FabricaAlarmeConferencia fabrica) { fabricaAlarme() = std::move(fabrica); }

}  // namespace commercial::forms

namespace {

constexpr qint64 kTamanhoMaximoFoto = 32 * 1024 * 1024;

// The photo file as a picture; false when it is not one.
bool carregaFotoConferencia(const QString& arquivo, QPixmap& foto)
{
    QByteArray dados;
    return shared::leArquivoSemLink(arquivo, kTamanhoMaximoFoto, dados) && foto.loadFromData(dados);
}

QButtonGroup* grupoEscolhas(QWidget* dono, const char* nome, const QString& titulo, const QStringList& escolhas,
                            QGroupBox*& caixa)
{
    caixa = new QGroupBox(titulo);
    caixa->setObjectName(QString::fromLatin1(nome));
    auto* grupo = new QButtonGroup(dono);
    grupo->setObjectName(QString::fromLatin1(nome));
    auto* v = new QVBoxLayout(caixa);
    for (int i = 0; i < escolhas.size(); ++i) {
        auto* r = new QRadioButton(escolhas[i]);
        grupo->addButton(r, i);
        v->addWidget(r);
    }
    return grupo;
}

QLineEdit* caixaNumero(const char* nome)
{
    auto* e = commercial::forms::componentes::edit(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,000")) + 16);
    return e;
}

}  // namespace

TfrmConfEntradaProduto::TfrmConfEntradaProduto(QWidget* parent) : QDialog(parent)
{
    using commercial::forms::componentes::botao;
    setObjectName(QStringLiteral("frmConfEntradaProduto"));
    setWindowTitle(QStringLiteral("Conferência para Entrada de Produtos"));
    auto fabrica = commercial::forms::fabricaAlarme();
    alarme_ = fabrica ? fabrica() : std::make_unique<commercial::forms::AlarmeSom>();

    // A. text
    mmEspecificacoesTecnicas = new QPlainTextEdit;
    mmEspecificacoesTecnicas->setObjectName(QStringLiteral("mmEspecificacoesTecnicas"));
    mmEspecificacoesTecnicas->setReadOnly(true);
    mmEspecificacoesTecnicas->setTabChangesFocus(true);
    QGroupBox* situacaoTexto = nullptr;
    rgEspecificacoes = grupoEscolhas(this, "rgEspecificacoes", QStringLiteral("Situação do texto"),
                                     {QStringLiteral("Especificações OK"), QStringLiteral("Especificações Divergentes"),
                                      QStringLiteral("Sem Especificações")},
                                     situacaoTexto);
    auto* grupoA = new QGroupBox(QStringLiteral("A. Especificações Técnicas"));
    auto* la = new QHBoxLayout(grupoA);
    la->addWidget(mmEspecificacoesTecnicas, 1);
    la->addWidget(situacaoTexto);

    // B. photo
    imgProduto = new QLabel;
    imgProduto->setObjectName(QStringLiteral("imgProduto"));
    imgProduto->setFixedSize(200, 150);
    imgProduto->setAlignment(Qt::AlignCenter);
    imgProduto->setScaledContents(true);
    imgProduto->setFrameShape(QFrame::StyledPanel);
    QGroupBox* situacaoFoto = nullptr;
    rgFoto = grupoEscolhas(this, "rgFoto", QStringLiteral("Situação da Foto"),
                           {QStringLiteral("Foto OK"), QStringLiteral("Foto Divergente"), QStringLiteral("Foto Provisória"),
                            QStringLiteral("Sem Foto")},
                           situacaoFoto);
    btnMostrarFotoProduto = botao("btnMostrarFotoProduto", QStringLiteral("Mostrar Foto"));
    btnMostrarFotoProduto->setToolTip(QStringLiteral("Mostra a foto no tamanho original"));
    auto* grupoB = new QGroupBox(QStringLiteral("B. Foto do Produto"));
    auto* lb = new QGridLayout(grupoB);
    lb->addWidget(imgProduto, 0, 0);
    lb->addWidget(situacaoFoto, 0, 1);
    lb->addWidget(btnMostrarFotoProduto, 1, 0);

    // C. attachment
    btnConsultaSite = botao("btnConsultaSite", QStringLiteral("Abrir Anexo"));
    btnConsultaSite->setToolTip(QStringLiteral("Abrir Documento Anexo"));
    QGroupBox* situacaoAnexo = nullptr;
    rgAnexo = grupoEscolhas(this, "rgAnexo", QStringLiteral("Situação do Anexo"),
                            {QStringLiteral("Anexo OK"), QStringLiteral("Anexo Divergente"), QStringLiteral("Sem Anexo")},
                            situacaoAnexo);
    auto* grupoC = new QGroupBox(QStringLiteral("C. Arquivo Anexo"));
    auto* lc = new QVBoxLayout(grupoC);
    lc->addWidget(btnConsultaSite);
    lc->addWidget(situacaoAnexo);
    lc->addStretch();

    // D. weight
    edtPesoBruto = caixaNumero("edtPesoBruto");
    btnSugerirPesoBruto = botao("btnSugerirPesoBruto", QStringLiteral("Sugerir Peso Cadastrado"));
    auto* grupoD = new QGroupBox(QStringLiteral("D. Peso do Produto"));
    auto* ld = new QGridLayout(grupoD);
    ld->addWidget(new QLabel(QStringLiteral("Peso Bruto")), 0, 0);
    ld->addWidget(edtPesoBruto, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("kg")), 0, 2);
    ld->addWidget(btnSugerirPesoBruto, 1, 0, 1, 3);
    ld->setRowStretch(2, 1);

    // E. dimensions
    edtComprimento = caixaNumero("edtComprimento");
    edtAltura = caixaNumero("edtAltura");
    edtLargura = caixaNumero("edtLargura");
    btnSugerirMedidas = botao("btnSugerirMedidas", QStringLiteral("Sugerir Medidas Cadastradas"));
    auto* grupoE = new QGroupBox(QStringLiteral("E. Medidas do Produto"));
    auto* le = new QGridLayout(grupoE);
    int linha = 0;
    for (const auto& [rotulo, caixa] : {std::pair{QStringLiteral("Comprimento"), edtComprimento},
                                        std::pair{QStringLiteral("Altura"), edtAltura},
                                        std::pair{QStringLiteral("Largura"), edtLargura}}) {
        le->addWidget(new QLabel(rotulo), linha, 0);
        le->addWidget(caixa, linha, 1);
        le->addWidget(new QLabel(QStringLiteral("cm")), linha, 2);
        ++linha;
    }
    le->addWidget(btnSugerirMedidas, linha, 0, 1, 3);

    // F. further information
    mmInformacoesCompl = new QPlainTextEdit;
    mmInformacoesCompl->setObjectName(QStringLiteral("mmInformacoesCompl"));
    mmInformacoesCompl->setReadOnly(true);
    mmInformacoesCompl->setTabChangesFocus(true);
    auto* grupoF = new QGroupBox(QStringLiteral("F. Informações Complementares"));
    (new QVBoxLayout(grupoF))->addWidget(mmInformacoesCompl);

    btnConfirmar = botao("btnConfirmar", QStringLiteral("Confirmar"));
    btnDesligarAlarme = botao("btnDesligarAlarme", QStringLiteral("DESLIGAR ALARME"));
    BitBtn1 = botao("BitBtn1", QStringLiteral("Cancelar Entrada do Produto"));
    QFont negrito = btnDesligarAlarme->font();
    negrito.setBold(true);
    btnDesligarAlarme->setFont(negrito);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(btnConfirmar);
    rodape->addStretch();
    rodape->addWidget(btnDesligarAlarme);
    rodape->addStretch();
    rodape->addWidget(BitBtn1);

    auto* grade = new QGridLayout;
    grade->addWidget(grupoA, 0, 0, 1, 2);
    grade->addWidget(grupoB, 1, 0);
    grade->addWidget(grupoC, 1, 1);
    grade->addWidget(grupoD, 2, 0);
    grade->addWidget(grupoE, 2, 1);
    grade->addWidget(grupoF, 3, 0, 1, 2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(grade, 1);
    v->addLayout(rodape);
    resize(900, 700);

    for (QLineEdit* caixa : {edtPesoBruto, edtComprimento, edtAltura, edtLargura})
        caixa->installEventFilter(this);

    const auto guarda = [this](void (TfrmConfEntradaProduto::*f)()) {
        return [this, f] { shell::runGuarded([this, f] { (this->*f)(); }); };
    };
    connect(btnConfirmar, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (btnConfirmarClick())
                accept();
        });
    });
    connect(BitBtn1, &QPushButton::clicked, this, guarda(&TfrmConfEntradaProduto::BitBtn1Click));
    connect(btnDesligarAlarme, &QPushButton::clicked, this, guarda(&TfrmConfEntradaProduto::btnDesligarAlarmeClick));
    connect(btnSugerirPesoBruto, &QPushButton::clicked, this, guarda(&TfrmConfEntradaProduto::btnSugerirPesoBrutoClick));
    connect(btnSugerirMedidas, &QPushButton::clicked, this, guarda(&TfrmConfEntradaProduto::btnSugerirMedidasClick));
    connect(btnMostrarFotoProduto, &QPushButton::clicked, this,
            guarda(&TfrmConfEntradaProduto::btnMostrarFotoProdutoClick));
    connect(btnConsultaSite, &QPushButton::clicked, this, guarda(&TfrmConfEntradaProduto::btnConsultaSiteClick));

    // The alarm runs from the dialog's creation.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarda(&TfrmConfEntradaProduto::Timer1Timer));
    Timer1->start();
}

TfrmConfEntradaProduto::~TfrmConfEntradaProduto() = default;

void TfrmConfEntradaProduto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    shell::runGuarded([this] {
        if (pastaDados.isEmpty())
            pastaDados = RetornaPastaDadosServidor();
        produto = commercial::LeProdutoConferencia(commercial::transacaoTelas(), iidProduto);
        bFoto = false;
        imgProduto->clear();
        arquivoFoto = commercial::LocalizaFotoProduto(pastaDados, produto.codigo);
        if (!arquivoFoto.isEmpty()) {
            QPixmap foto;
            if (carregaFotoConferencia(arquivoFoto, foto)) {
                imgProduto->setPixmap(foto);
                bFoto = true;
            } else {
                platform::ui::showInfo(QStringLiteral("A imagem deste Produto não é um arquivo válido!"));
            }
        }
        mmInformacoesCompl->setPlainText(produto.dadosAdicionais);
        mmEspecificacoesTecnicas->setPlainText(produto.especificacoes);
    });
}

void TfrmConfEntradaProduto::Timer1Timer()
{
    const QString som = QDir(pastaDados).filePath(QStringLiteral("alarm.wav"));
    if (!pastaDados.isEmpty() && QFileInfo(som).isFile())
        alarme_->toca(som);
    if (iCor == 1) {
        btnDesligarAlarme->setStyleSheet(QStringLiteral("color: black"));
        iCor = 2;
    } else {
        btnDesligarAlarme->setStyleSheet(QStringLiteral("color: red"));
        iCor = 1;
    }
}

void TfrmConfEntradaProduto::btnDesligarAlarmeClick()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

bool TfrmConfEntradaProduto::btnConfirmarClick()
{
    Timer1->stop();
    btnDesligarAlarme->setStyleSheet(QStringLiteral("color: black"));
    iCor = 2;
    commercial::Conferencia c;
    c.especificacao = rgEspecificacoes->checkedId();
    c.foto = rgFoto->checkedId();
    c.anexo = rgAnexo->checkedId();
    c.peso = edtPesoBruto->text();
    c.comprimento = edtComprimento->text();
    c.altura = edtAltura->text();
    c.largura = edtLargura->text();
    if (const auto recusa = commercial::ValidaConferencia(c)) {
        platform::ui::showWarning(recusa->mensagem);
        QWidget* alvo = nullptr;
        switch (recusa->campo) {
        case commercial::CampoConferencia::Especificacao: alvo = rgEspecificacoes->button(0); break;
        case commercial::CampoConferencia::Foto: alvo = rgFoto->button(0); break;
        case commercial::CampoConferencia::Anexo: alvo = rgAnexo->button(0); break;
        case commercial::CampoConferencia::Peso: alvo = edtPesoBruto; break;
        case commercial::CampoConferencia::Comprimento: alvo = edtComprimento; break;
        case commercial::CampoConferencia::Altura: alvo = edtAltura; break;
        case commercial::CampoConferencia::Largura: alvo = edtLargura; break;
        }
        if (alvo)
            alvo->setFocus();
        return false;
    }
    commercial::GravaConferencia(commercial::transacaoTelas(), produto.id, c);
    bConfirmacao = true;
    return true;
}

void TfrmConfEntradaProduto::BitBtn1Click()
{
    Timer1->stop();
    bCancelarConferenciaProduto = true;
    bConfirmacao = true;
    accept();
}

void TfrmConfEntradaProduto::btnSugerirPesoBrutoClick()
{
    edtPesoBruto->setText(commercial::FormataPesoConferencia(produto.pesoBruto));
}

void TfrmConfEntradaProduto::btnSugerirMedidasClick()
{
    edtComprimento->setText(commercial::FormataMedidaConferencia(produto.comprimento));
    edtAltura->setText(commercial::FormataMedidaConferencia(produto.altura));
    edtLargura->setText(commercial::FormataMedidaConferencia(produto.largura));
}

void TfrmConfEntradaProduto::btnMostrarFotoProdutoClick()
{
    if (!bFoto)
        return;
    TfrmFotoProdutoConf foto(produto.codigo, arquivoFoto, this);
    platform::ui::execDialog(foto);
}

void TfrmConfEntradaProduto::btnConsultaSiteClick()
{
    const QString anexo = produto.anexo;
    const auto& abre = commercial::telasOperacao().abreEndereco;
    switch (commercial::ClassificaAnexo(anexo)) {
    case commercial::TipoAnexo::Nenhum:
        return;
    case commercial::TipoAnexo::Endereco:
        if (abre)
            abre(anexo);
        return;
    case commercial::TipoAnexo::Invalido:
        platform::ui::showWarning(QStringLiteral("O anexo deste produto não é um endereço http(s) nem um arquivo: "
                                                 "ele não será aberto.")
                                  + QLatin1Char('\n') + anexo);
        return;
    case commercial::TipoAnexo::Arquivo: {
        const QString arquivo = anexo.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)
                                    ? QUrl(anexo).toLocalFile()
                                    : QDir::fromNativeSeparators(anexo);
        if (!QFileInfo(arquivo).isFile()) {
            platform::ui::showWarning(QStringLiteral("Arquivo anexo não encontrado:") + QLatin1Char('\n') + anexo);
            return;
        }
        if (!platform::ui::askYesNo(QStringLiteral("O anexo deste produto é um arquivo:") + QLatin1Char('\n') + arquivo
                                        + QLatin1Char('\n') + QStringLiteral("Deseja abri-lo com o programa associado?"),
                                    platform::ui::No))
            return;
        if (abre)
            abre(QUrl::fromLocalFile(arquivo).toString());
        return;
    }
    }
}

void TfrmConfEntradaProduto::saiDoNumero(QLineEdit* caixa)
{
    const QString texto = caixa->text().trimmed();
    if (texto.isEmpty())
        return;
    const auto valor = commercial::LeNumeroConferencia(texto);
    if (!valor) {
        // Told where it was typed; the text stays for the clerk to mend.
        const QString nome = caixa == edtPesoBruto    ? QStringLiteral("Peso Bruto")
                             : caixa == edtComprimento ? QStringLiteral("Comprimento")
                             : caixa == edtAltura      ? QStringLiteral("Altura")
                                                       : QStringLiteral("Largura");
        platform::ui::showWarning(QStringLiteral("O campo %1 não é um número válido.").arg(nome));
        return;
    }
    caixa->setText(caixa == edtPesoBruto ? commercial::FormataPesoConferencia(*valor)
                                         : commercial::FormataMedidaConferencia(*valor));
}

bool TfrmConfEntradaProduto::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* caixa = qobject_cast<QLineEdit*>(objeto);
    if (!caixa)
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto.isEmpty() || tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Escape
            || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Tab
            || tecla->key() == Qt::Key_Backtab || (tecla->modifiers() & Qt::ControlModifier))
            break;
        for (const QChar c : texto)
            if (!commercial::TeclaNumeroConferencia(c))
                return true;  // dropped
        break;
    }
    case QEvent::FocusIn:
        caixa->setText(commercial::SemSeparadorMilhar(caixa->text()));
        break;
    case QEvent::FocusOut:
        shell::runGuarded([this, caixa] { saiDoNumero(caixa); });
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TfrmConfEntradaProduto::podeFechar()
{
    if (bConfirmacao)
        return true;
    bool ok = false;
    shell::runGuarded([this, &ok] { ok = btnConfirmarClick(); });
    return ok;
}

void TfrmConfEntradaProduto::reject()
{
    // Esc and the close box run the confirmation: the dialog closes only
    // confirmed or cancelled.
    if (!podeFechar())
        return;
    Timer1->stop();
    QDialog::reject();
}

void TfrmConfEntradaProduto::closeEvent(QCloseEvent* event)
{
    if (!podeFechar()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    QDialog::closeEvent(event);
}

TfrmFotoProdutoConf::TfrmFotoProdutoConf(const QString& codigo, const QString& arquivo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFotoProdutoConf"));
    setWindowTitle(QStringLiteral("Foto do Produto"));
    imgFoto = new QLabel;
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(imgFoto);
    if (codigo.isEmpty())
        return;
    setWindowTitle(codigo + QStringLiteral(".JPG"));
    if (arquivo.isEmpty())
        return;
    QPixmap foto;
    if (!carregaFotoConferencia(arquivo, foto)) {
        platform::ui::showInfo(QStringLiteral("A imagem deste Produto não é um arquivo válido!"));
        return;
    }
    imgFoto->setPixmap(foto);
    resize(foto.size());
}
