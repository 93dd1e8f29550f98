#include "commercial/forms/UnDetalhesDeclaracaoImportacao.h"

#include "commercial/UnCapturaDI.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/FieldText.h"
#include "platform/ui/Messages.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

constexpr int kTamanhoLocal = 59;  // the stored place adds a line break

// The red "*" of the fields an import NF-e requires.
QWidget* obrigatorio(QWidget* editor)
{
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(editor, 1);
    auto* asterisco = new QLabel(QStringLiteral("*"), linha);
    asterisco->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    asterisco->setToolTip(QStringLiteral("Informação obrigatória"));
    h->addWidget(asterisco);
    return linha;
}

QLineEdit* campo(const char* nome, int caracteres)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * caracteres);
    return e;
}

QLineEdit* campoValor(const char* nome)
{
    QLineEdit* e = campo(nome, 9);
    e->setAlignment(Qt::AlignRight);
    e->setMaxLength(22);
    return e;
}

QComboBox* lista(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    return c;
}

void encheLista(QComboBox* c, const commercial::OpcoesLista& opcoes)
{
    const QVariant atual = c->currentData();
    const QSignalBlocker bloqueio(c);
    c->clear();
    c->addItem(QStringLiteral("<Nenhum>"), QVariant());
    for (const commercial::OpcaoLista& o : opcoes)
        c->addItem(o.texto, o.chave);
    c->setCurrentIndex(std::max(0, c->findData(atual)));
    // Wide enough for the longest option.
    int largura = 0;
    for (int i = 0; i < c->count(); ++i)
        largura = std::max(largura, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    c->setMinimumWidth(largura + c->fontMetrics().height() * 3);
}

void escolhe(QComboBox* c, const QVariant& chave)
{
    const int i = chave.isValid() && !chave.toString().isEmpty() ? c->findData(chave) : 0;
    c->setCurrentIndex(std::max(0, i));
}

// Silver, read-only and out of the tab order; or back to editable.
void trava(QWidget* w, bool travado)
{
    w->setStyleSheet(travado ? QStringLiteral("background-color: silver") : QString());
    w->setFocusPolicy(travado ? Qt::NoFocus : Qt::StrongFocus);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(travado);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(travado);
    else
        w->setEnabled(!travado);
}

QString textoValorDeclaracao(Decimal v) { return v.toBrazilian(2); }
QString textoData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

platform::db::FieldDef definicao(platform::db::FieldType tipo, const QString& nome)
{
    platform::db::FieldDef def;
    def.name = nome;
    def.displayLabel = nome;
    def.type = tipo;
    def.precision = 18;
    def.scale = 2;
    return def;
}

}  // namespace

TfrmDetalhesDeclaracaoImportacao::TfrmDetalhesDeclaracaoImportacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesDeclaracaoImportacao"));
    setWindowTitle(QStringLiteral("Informações para Importação"));

    mskNumeroDI = campo("mskNumeroDI", 12);
    mskNumeroDI->setMaxLength(15);
    // Digits and letters only; letters are kept in capitals.
    mskNumeroDI->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), mskNumeroDI));
    connect(mskNumeroDI, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (texto != texto.toUpper()) {
            const int cursor = mskNumeroDI->cursorPosition();
            mskNumeroDI->setText(texto.toUpper());
            mskNumeroDI->setCursorPosition(cursor);
        }
    });
    dtDI = campo("dtDI", 8);
    dtDI->setMaxLength(10);
    memLocalDesembaraco = new QPlainTextEdit;
    memLocalDesembaraco->setObjectName(QStringLiteral("memLocalDesembaraco"));
    memLocalDesembaraco->setTabChangesFocus(true);
    memLocalDesembaraco->setFixedHeight(memLocalDesembaraco->fontMetrics().lineSpacing() * 3 + 12);
    connect(memLocalDesembaraco, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = memLocalDesembaraco->toPlainText();
        if (texto.size() > kTamanhoLocal) {
            const QSignalBlocker bloqueio(memLocalDesembaraco);
            memLocalDesembaraco->setPlainText(texto.left(kTamanhoLocal));
            memLocalDesembaraco->moveCursor(QTextCursor::End);
        }
    });
    lkEstadoDesembaraco = lista("lkEstadoDesembaraco");
    dtDesembaraco = campo("dtDesembaraco", 8);
    dtDesembaraco->setMaxLength(10);
    rbDI = new QRadioButton(QStringLiteral("0 - Declaração de Importação"));
    rbDI->setObjectName(QStringLiteral("rbDI"));
    rbDSI = new QRadioButton(QStringLiteral("1 - Declaração Simplificada de Importação"));
    rbDSI->setObjectName(QStringLiteral("rbDSI"));
    rgTipoImportacao = new QButtonGroup(this);
    rgTipoImportacao->setObjectName(QStringLiteral("rgTipoImportacao"));
    rgTipoImportacao->addButton(rbDI, 0);
    rgTipoImportacao->addButton(rbDSI, 1);
    mskNumeroAtoConcessorio = campo("mskNumeroAtoConcessorio", 14);
    mskNumeroAtoConcessorio->setMaxLength(20);
    lkViaTransporte = lista("lkViaTransporte");
    lkFormaImportacao = lista("lkFormaImportacao");
    ceValorAFRMM = campoValor("ceValorAFRMM");
    ceValorAFRMM->setToolTip(QStringLiteral("Adicional ao Frete para Renovação da Marinha Mercante"));
    ceDespesasNacionalizacao = campoValor("ceDespesasNacionalizacao");
    mskCNPJAdquirente = campo("mskCNPJAdquirente", 12);
    mskCNPJAdquirente->setInputMask(QStringLiteral("00.000.000/0000-00; "));
    lkEstadoAdquirente = lista("lkEstadoAdquirente");
    ceValorPis = campoValor("ceValorPis");
    ceValorPis->setParent(this);
    ceValorPis->hide();
    ceValorCofins = campoValor("ceValorCofins");
    ceValorCofins->setParent(this);
    ceValorCofins->hide();
    edtNomeArquivo = campo("edtNomeArquivo", 10);
    edtNomeArquivo->setReadOnly(true);
    edtNomeArquivo->hide();
    btnCapturarDadosDI = shell::forms::botaoNomeado(QStringLiteral("btnCapturarDadosDI"),
                                                    QStringLiteral("Capturar Dados da DI"), this);
    BitBtn1 = shell::forms::botaoNomeado(QStringLiteral("BitBtn1"), QStringLiteral("&Fechar"), this);

    auto* g = new QGridLayout;
    auto rotulo = [](const QString& texto, QWidget* editor) {
        auto* l = new QLabel(texto);
        l->setBuddy(editor);
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("Nº DI / DUIMP"), mskNumeroDI), 0, 0);
    g->addWidget(obrigatorio(mskNumeroDI), 1, 0);
    g->addWidget(rotulo(QStringLiteral("Data DI / DUIMP"), dtDI), 0, 1);
    g->addWidget(obrigatorio(dtDI), 1, 1);
    g->addWidget(rotulo(QStringLiteral("Local Desembaraço"), memLocalDesembaraco), 2, 0, 1, 2);
    g->addWidget(obrigatorio(memLocalDesembaraco), 3, 0, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Estado Desembaraço"), lkEstadoDesembaraco), 4, 0);
    g->addWidget(obrigatorio(lkEstadoDesembaraco), 5, 0);
    g->addWidget(rotulo(QStringLiteral("Data Desembaraço"), dtDesembaraco), 4, 1);
    g->addWidget(obrigatorio(dtDesembaraco), 5, 1);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Documento de Importação"));
    tipo->setObjectName(QStringLiteral("gbTipoImportacao"));
    auto* tipoLinhas = new QVBoxLayout(tipo);
    tipoLinhas->addWidget(rbDI);
    tipoLinhas->addWidget(rbDSI);
    g->addWidget(obrigatorio(tipo), 6, 0, 1, 2);

    g->addWidget(rotulo(QStringLiteral("Número do Ato Concessório do regime Drawback"), mskNumeroAtoConcessorio), 7, 0, 1, 2);
    g->addWidget(mskNumeroAtoConcessorio, 8, 0);
    g->addWidget(rotulo(QStringLiteral("Via de Transporte Internacional"), lkViaTransporte), 9, 0);
    g->addWidget(obrigatorio(lkViaTransporte), 10, 0);
    g->addWidget(rotulo(QStringLiteral("Valor da AFRMM"), ceValorAFRMM), 9, 1);
    g->addWidget(ceValorAFRMM, 10, 1);
    g->addWidget(rotulo(QStringLiteral("Forma de Importação"), lkFormaImportacao), 11, 0);
    g->addWidget(obrigatorio(lkFormaImportacao), 12, 0);
    g->addWidget(rotulo(QStringLiteral("Despesas de Nacionalização"), ceDespesasNacionalizacao), 11, 1);
    g->addWidget(ceDespesasNacionalizacao, 12, 1);

    auto* adquirente = new QGroupBox(QStringLiteral("Adquirente ou Encomendante"));
    adquirente->setObjectName(QStringLiteral("gbAdquirente"));
    auto* ga = new QGridLayout(adquirente);
    ga->addWidget(rotulo(QStringLiteral("CNPJ"), mskCNPJAdquirente), 0, 0);
    ga->addWidget(mskCNPJAdquirente, 1, 0);
    ga->addWidget(rotulo(QStringLiteral("Estado"), lkEstadoAdquirente), 0, 1);
    ga->addWidget(lkEstadoAdquirente, 1, 1);
    g->addWidget(adquirente, 13, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnCapturarDadosDI);
    botoes->addStretch();
    botoes->addWidget(edtNomeArquivo);
    botoes->addWidget(BitBtn1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch();
    v->addLayout(botoes);

    connect(lkViaTransporte, &QComboBox::currentIndexChanged, this, [this] { pc_HabilitaAFRMM(); });
    shell::forms::aoClicar(this, btnCapturarDadosDI, [this] { pc_CapturaDadosDI(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmDetalhesDeclaracaoImportacao::FormActivate()
{
    auto& tr = commercial::transacaoGeral();
    encheLista(lkEstadoDesembaraco, commercial::EstadosDeclaracaoImportacao(tr));
    encheLista(lkEstadoAdquirente, commercial::EstadosDeclaracaoImportacao(tr));
    encheLista(lkViaTransporte, commercial::ViasTransporteInternacional(tr));
    encheLista(lkFormaImportacao, commercial::FormasImportacao(tr));
}

void TfrmDetalhesDeclaracaoImportacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (carregado_)
        return;
    carregado_ = true;
    shell::runGuarded([this] {
        FormActivate();
        pc_CarregaDadosDI();
        if (iidStNf > 1)
            pc_BloqueiaCampos();
        pc_HabilitaCaptura();
        mskNumeroDI->setFocus();
    });
}

void TfrmDetalhesDeclaracaoImportacao::pc_CarregaDadosDI()
{
    const commercial::DeclaracaoImportacao d =
        commercial::LeDeclaracaoImportacao(commercial::transacaoGeral(), iidNFComercio);
    iidStNf = d.situacao;
    mskNumeroDI->setText(d.numero.toUpper());
    dtDI->setText(textoData(d.dataDI));
    memLocalDesembaraco->setPlainText(d.localDesembaraco);
    escolhe(lkEstadoDesembaraco, d.estadoDesembaraco);
    dtDesembaraco->setText(textoData(d.dataDesembaraco));
    rgTipoImportacao->setExclusive(false);
    rbDI->setChecked(d.tipo == 0);
    rbDSI->setChecked(d.tipo == 1);
    rgTipoImportacao->setExclusive(true);
    ceValorPis->setText(textoValorDeclaracao(d.pisImportacao));
    ceValorCofins->setText(textoValorDeclaracao(d.cofinsImportacao));
    mskNumeroAtoConcessorio->setText(d.atoDrawback);
    // The route's rule runs when the choice changes; the stored AFRMM is
    // shown after it.
    escolhe(lkViaTransporte, d.viaTransporte ? QVariant(*d.viaTransporte) : QVariant());
    pc_HabilitaAFRMM();
    escolhe(lkFormaImportacao, d.formaImportacao ? QVariant(*d.formaImportacao) : QVariant());
    ceValorAFRMM->setText(textoValorDeclaracao(d.afrmm));
    ceDespesasNacionalizacao->setText(textoValorDeclaracao(d.despesasNacionalizacao));
    mskCNPJAdquirente->setText(d.cnpjAdquirente);
    escolhe(lkEstadoAdquirente, d.estadoAdquirente);
}

void TfrmDetalhesDeclaracaoImportacao::pc_BloqueiaCampos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             mskNumeroDI, dtDI, memLocalDesembaraco, lkEstadoDesembaraco, dtDesembaraco, ceValorPis, ceValorCofins,
             mskNumeroAtoConcessorio, mskCNPJAdquirente, ceValorAFRMM, ceDespesasNacionalizacao, lkViaTransporte,
             lkFormaImportacao, lkEstadoAdquirente})
        trava(w, true);
    rbDI->setEnabled(false);
    rbDSI->setEnabled(false);
}

void TfrmDetalhesDeclaracaoImportacao::pc_HabilitaCaptura() { btnCapturarDadosDI->setEnabled(iidStNf == 1); }

void TfrmDetalhesDeclaracaoImportacao::pc_HabilitaAFRMM()
{
    const bool devida = lkViaTransporte->currentData().isValid()
                        && lkViaTransporte->currentData().toInt() == commercial::kViaTransporteAFRMM;
    trava(ceValorAFRMM, !devida);
    if (!devida)
        ceValorAFRMM->setText(textoValorDeclaracao(Decimal(0)));
}

std::optional<commercial::DeclaracaoImportacao> TfrmDetalhesDeclaracaoImportacao::camposDigitados()
{
    commercial::DeclaracaoImportacao d;
    d.situacao = iidStNf;
    auto le = [](QLineEdit* e, platform::db::FieldType tipo, const QString& nome,
                 platform::ui::TextKind tipoTexto = platform::ui::TextKind::Automatic) -> std::optional<QVariant> {
        const platform::db::FieldDef def = definicao(tipo, nome);
        const platform::ui::TypedValue v = platform::ui::readTypedText(&def, tipoTexto, e->text(), nome);
        if (!v.refusal.isEmpty()) {
            platform::ui::messageBox(v.refusal, platform::ui::Icon::Warning);
            e->setFocus();
            return std::nullopt;
        }
        return v.value;
    };
    auto valor = [&](QLineEdit* e, const QString& nome, Decimal& destino) {
        const std::optional<QVariant> v = le(e, platform::db::FieldType::Numeric, nome);
        if (v)
            destino = v->isValid() ? v->value<Decimal>() : Decimal(0);
        return v.has_value();
    };
    auto data = [&](QLineEdit* e, const QString& nome, QDate& destino) {
        const std::optional<QVariant> v = le(e, platform::db::FieldType::Date, nome);
        if (v)
            destino = v->toDate();
        return v.has_value();
    };
    if (!data(dtDI, QStringLiteral("Data DI / DUIMP"), d.dataDI)
        || !data(dtDesembaraco, QStringLiteral("Data Desembaraço"), d.dataDesembaraco)
        || !valor(ceValorAFRMM, QStringLiteral("Valor da AFRMM"), d.afrmm)
        || !valor(ceDespesasNacionalizacao, QStringLiteral("Despesas de Nacionalização"), d.despesasNacionalizacao)
        || !valor(ceValorPis, QStringLiteral("Valor do PIS da Importação"), d.pisImportacao)
        || !valor(ceValorCofins, QStringLiteral("Valor da COFINS da Importação"), d.cofinsImportacao))
        return std::nullopt;
    const QString cnpj = ExtraiDigitos(mskCNPJAdquirente->text());
    if (!cnpj.isEmpty()) {
        const std::optional<QVariant> v =
            le(mskCNPJAdquirente, platform::db::FieldType::VarChar, QStringLiteral("CNPJ"), platform::ui::TextKind::CpfCnpj);
        if (!v)
            return std::nullopt;
        d.cnpjAdquirente = cnpj;
    }
    d.numero = mskNumeroDI->text().trimmed().toUpper();
    d.localDesembaraco = memLocalDesembaraco->toPlainText();
    d.estadoDesembaraco = lkEstadoDesembaraco->currentData().toString();
    if (rgTipoImportacao->checkedId() >= 0)
        d.tipo = rgTipoImportacao->checkedId();
    d.atoDrawback = mskNumeroAtoConcessorio->text().trimmed();
    if (lkViaTransporte->currentData().isValid())
        d.viaTransporte = lkViaTransporte->currentData().toInt();
    if (lkFormaImportacao->currentData().isValid())
        d.formaImportacao = lkFormaImportacao->currentData().toInt();
    d.estadoAdquirente = lkEstadoAdquirente->currentData().toString();
    return d;
}

void TfrmDetalhesDeclaracaoImportacao::done(int r)
{
    // Only an open document is saved; a closed one writes nothing.
    if (carregado_ && iidStNf == 1) {
        const std::optional<commercial::DeclaracaoImportacao> d = camposDigitados();
        if (!d)
            return;
        if (!commercial::DeclaracaoImportacaoCompleta(*d))
            platform::ui::messageBox(commercial::AvisoCamposObrigatoriosDI(), platform::ui::Icon::Warning);
        bool gravou = false;
        shell::runGuarded([&] {
            commercial::GravaDeclaracaoImportacao(iidNFComercio, *d);
            gravou = true;
        });
        // A statement the database refused keeps the dialog open.
        if (!gravou)
            return;
    }
    QDialog::done(r);
}

void TfrmDetalhesDeclaracaoImportacao::pc_CapturaDadosDI()
{
    edtNomeArquivo->clear();
    QFileDialog escolha(this, QStringLiteral("Capturar Dados da DI"));
    escolha.setFileMode(QFileDialog::ExistingFile);
    escolha.setNameFilters({QStringLiteral("Arquivo XML (*.xml *.XML)"), QStringLiteral("Arquivo JSON (*.json *.JSON)")});
    QString caminho;
    if (platform::ui::execDialog(escolha) == QDialog::Accepted && !escolha.selectedFiles().isEmpty()) {
        caminho = escolha.selectedFiles().constFirst();
        edtNomeArquivo->setText(QFileInfo(caminho).fileName());
    }
    if (edtNomeArquivo->text().isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Informe o arquivo para importadação da DI"), platform::ui::Icon::Error);
        return;
    }
    const commercial::DeclaracaoDI di = commercial::LeRespostaDI(commercial::CarregaArquivoDI(caminho));
    commercial::CapturaDadosDI(iidNFComercio, di);
    pc_CarregaDadosDI();
}

namespace commercial::forms {

void installDetalhesDeclaracaoImportacao()
{
    shell::registerForm(QStringLiteral("TfrmDetalhesDeclaracaoImportacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDetalhesDeclaracaoImportacao(parent); });
}

}  // namespace commercial::forms
