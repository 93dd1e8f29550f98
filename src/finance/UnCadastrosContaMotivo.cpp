/*
 * Holds the rules behind the account and motive registers as free functions, with no window and no
 * state kept between calls. Captions, hints and list statements come from constant tables searched
 * by number or name, while the key filters and the address check work on plain text. Functions
 * that take a data set write into its current row and leave posting to the caller. Those that take
 * a transaction read through it, except the deletion of an accounting account, which also commits.
 * Lists flow from a name to a statement in sqlLista and from there to key and text pairs in
 * itensEscolha.
 */
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/db/Campos.h"

#include <QRegularExpression>
#include <QUrl>

using platform::db::DataSet;

namespace finance {

namespace {

// One row of the model table; nullptr keeps the default caption or hint.
struct LinhaModelo {
    // Search key of legendasModelo. A number with no row, such as 14, leaves the defaults of
    // LegendasModelo untouched.
    int modelo;
    // A null pointer and an empty string differ here: the first keeps "Código da Carteira", the
    // second would blank the caption.
    const char* carteira;
    const char* carteiraDica;
    const char* especieDica;
    const char* cedente;
    const char* cedenteDica;
    // Null in models 11, 12 and 13, which therefore show the default "Aplicação".
    const char* aplicacao;
    const char* aplicacaoDica;
    const char* fixoDica;
    const char* variavelDica;
    const char* operacaoDica;
    // Set by models 0, 18 and 20; the other rows pass null and keep "Convênio Líder".
    const char* convenio;
    const char* convenioDica;
    const char* tipoDica;
    const char* transmissaoDica;
};

// Short names keep the table rows narrow. The three differ in gender or capitals, and the text
// reaches the screen exactly as written here.
constexpr const char* u = "(não usado)";
constexpr const char* a = "(não usada)";
constexpr const char* U = "(Não Usado)";

// Values are matched to fields by position, and after the number they are all plain text pointers,
// so two swapped columns still compile and just show the wrong hint. Model 3 reads: default wallet
// caption, wallet hint "(N, 1)", species hint "(N, 2)", then "Código do Cedente" with "(N, 5)",
// and so on in the order of LinhaModelo. A new field must go into the same place in each row.
const LinhaModelo kModelos[] = {
    {0, nullptr, "", "", "Nº do Convênio", "", "Variação da Carteira", "", "", "", nullptr, "Convênio Lider", u, a, nullptr},
    {1, nullptr, "(N, 2)", "(N, 2)", "Nº do Convênio", "(N, 7)", "Variação da Carteira", "(N, 3)", a, "(N, 9)", a, nullptr, "(N,7)",
     "(C,5)", nullptr},
    {2, nullptr, "(N, 2)", "(N, 2)", "Nº do Convênio", "(N, 6)", "Variação da Carteira", "(N, 3)", a, "(N, 5)", u, nullptr, "(N,6)",
     "(C,5)", nullptr},
    {3, nullptr, "(N, 1)", "(N, 2)", "Código do Cedente", "(N, 5)", "Código do Aplicativo", u, a, "(N, 5)", u, nullptr, u, a, nullptr},
    {4, nullptr, "(N, 2)", "(N, 2)", "Código da Zodurad", "(N, 20)", "Código do Aplicativo", u, "(N, 5)", "(N, 6)", a, nullptr, u, a,
     nullptr},
    {5, nullptr, "(N, 1)", "(N, 2)", "Código do Convênio", u, "Forma Cadastramento", "(1=REG, 2=SEM REG)", "(N, 4)", "(N, 6)", u, nullptr,
     u, a, nullptr},
    {6, nullptr, u, u, "Código do Cedente", "(N, 7)", "Código do Aplicativo", u, "(N, 8)", "(N, 5)", nullptr, nullptr, u, a, nullptr},
    {7, nullptr, "(N, 3)", u, "Nº do convênio", u, "Variação da Carteira", u, "(N, 4)", "(N, 4)", u, nullptr, u, a, nullptr},
    {8, "Tipo de Carteira", "(C, 1)", "(C, 2)", "Código do Beneficiário", "(C, 5)", "Característica Doc.", "(N,1)", u, "(N, 5)", u, nullptr,
     u, a, u},
    {9, nullptr, "(N, 3)", "(N,2)", "Nº do convênio", u, "Variação da Carteira", u, "(N, 4)", "(N, 4)", u, nullptr, u, a, nullptr},
    {10, nullptr, "(N, 2)", "(N,2)", "Código do Convênio", "(C, 20)", "Variação da Carteira", u, "(N, 6)", "(N, 7)", u, nullptr, u, u,
     nullptr},
    {11, nullptr, u, u, "Número Convênio", "(N, 6)", nullptr, u, "(N, 11)", "(N, 6)", u, nullptr, u, u, nullptr},
    {12, nullptr, "(N, 3)", "(N, 2)", "Código do Convênio", "(N, 7)", nullptr, U, "(N, 6)", "(N, 6)", u, nullptr, u, "(N, 1)", "(N, 15)"},
    {13, nullptr, "(N, 2)", "(N, 2)", "Código do Cedente", "(N, 16)", nullptr, U, "(N, 4)", nullptr, "(N, 3)", nullptr, u, u, "(C, 7)"},
    {15, "Modalidade da Carteira", "(N, 2)", "(N, 2)", "Código do Beneficiário", "(C, 6)", "Opção de Registro", "(1=REG, 2=SEM REG)",
     "(N, 9)", "(N, 6)", u, nullptr, u, a, "(C, 20)"},
    {16, "Tipo de Carteira", "(C, 1)", "(C, 1)", "Código do Beneficiário", "(C, 5)", "Forma Cadastramento", u, u, "(N, 5)", u, nullptr, u,
     a, u},
    {17, "Tipo de Carteira", "(C, 1)", "(C, 2)", "Código do Beneficiário", "(C, 9)", "Modalidade", "(C, 2)", u, "(N, 7)", u, nullptr, u, a,
     u},
    {18, "Código da carteira", "(N, 1)", "(N, 2)", "Código do Beneficiário", "(C, 8)", "Modalidade", u, "(N, 3)", "(N, 6)", u, "Convênio",
     "(N, 6)", a, u},
    {19, "Código da carteira", "(N, 2)", u, "Código do Beneficiário", u, "Modalidade", u, "(N, 5)", "(N, 6)", u, nullptr, u, a, u},
    {20, "Código da carteira", "(N, 3)", "(N, 2)", "Código do Beneficiário", u, "Modalidade", u, "(N, 5)", "(N, 5)", u,
     "Número da Operação", "(N, 7)", a, u},
    {21, nullptr, u, "(N, 2)", "Código da Zodurad", "(N, 20)", "Código do Aplicativo", u, "(N, 5)", "(N, 6)", a, nullptr, u, a, u},
};

// Overwrites the target only when the table gives a text. The captions carry accents, so the bytes
// are decoded as UTF-8 and the source must be compiled with that encoding.
void defineTexto(QString& destino, const char* texto)
{
    if (texto)
        destino = QString::fromUtf8(texto);
}

}  // namespace

// Builds the result in three layers: the defaults of LegendasModelo, the model's table row, then
// the exceptions that a constant row cannot express. The wallet code matters only to model 13.
LegendasModelo legendasModelo(int modelo, const QString& carteira)
{
    LegendasModelo l;
    // The scan has no early exit, which is harmless while model numbers are unique. With a
    // repeated number, the later row's non-null texts would win.
    for (const LinhaModelo& m : kModelos) {
        if (m.modelo != modelo)
            continue;
        defineTexto(l.carteira, m.carteira);
        defineTexto(l.carteiraDica, m.carteiraDica);
        defineTexto(l.especieDica, m.especieDica);
        defineTexto(l.cedente, m.cedente);
        defineTexto(l.cedenteDica, m.cedenteDica);
        defineTexto(l.aplicacao, m.aplicacao);
        defineTexto(l.aplicacaoDica, m.aplicacaoDica);
        defineTexto(l.fixoDica, m.fixoDica);
        defineTexto(l.variavelDica, m.variavelDica);
        defineTexto(l.operacaoDica, m.operacaoDica);
        defineTexto(l.convenioLider, m.convenio);
        defineTexto(l.convenioLiderDica, m.convenioDica);
        defineTexto(l.tipoDica, m.tipoDica);
        defineTexto(l.transmissaoDica, m.transmissaoDica);
    }
    // The row of model 13 leaves this hint null because it depends on the wallet: "11", with or
    // without surrounding blanks, gives "(N, 6)", and any other code, "011" included, gives "(N,
    // 5)".
    if (modelo == 13) {
        l.variavelDica = carteira.trimmed() == QLatin1String("11") ? QStringLiteral("(N, 6)") : QStringLiteral("(N, 5)");
        l.segundaInstrucao = false;
    }
    // Goes together with aplicaImpressaoPeloBanco, which forces the stored value for this same
    // model; changing the model number in one place requires the other.
    if (modelo == 20)
        l.escolheImpressao = false;
    return l;
}

// Returns true only when it wrote the value, so a second call on the same row answers false. The
// row is left in edit, not posted.
bool aplicaImpressaoPeloBanco(DataSet& conta)
{
    // The active test comes first so that no field is read from a closed set. An empty set passes
    // only while it is being edited, which lets a first row still being typed take the value.
    if (!conta.active() || (conta.isEmpty() && !editando(conta)) || inteiro(conta, "ID_MODELO_COB_BANCO") != 20)
        return false;
    // Leaving here before edit() keeps a row that is already right from being opened for a change
    // that alters nothing.
    if (txt(conta, "ST_IMPRIME_BOLETO") == QLatin1String("B"))
        return false;
    // A row already in edit or insertion keeps its state and the values typed so far.
    if (!editando(conta))
        conta.edit();
    poe(conta, "ST_IMPRIME_BOLETO", QStringLiteral("B"));
    return true;
}

// No value means the code is still incomplete or malformed, which differs from a statement that
// finds no rows: the caller should then leave its lists alone.
std::optional<ConsultaInstrucoes> consultaInstrucoesCobranca(const QString& codigoBanco, int modelo)
{
    // Compiled once and reused across calls. The explicit range accepts ASCII digits only, and the
    // anchors refuse "1" as well as "0011".
    static const QRegularExpression tresDigitos(QStringLiteral("^[0-9]{3}$"));
    const QString codigo = codigoBanco.trimmed();
    if (!tresDigitos.match(codigo).hasMatch())
        return std::nullopt;
    QString sql = QStringLiteral(" select * from fix_edi_instrucoes_cobranca where cd_edi_banco = :banco");
    // The filter must be added before the ordering, and each piece starts with a blank so that the
    // joined words stay apart.
    if (modelo == 8)
        sql += QStringLiteral(" and CD_EDI_INSTRUCOES_COBRANCA in (1,3,8,9)");
    else if (modelo == 16)
        sql += QStringLiteral(" and CD_EDI_INSTRUCOES_COBRANCA in (0,6)");
    sql += QStringLiteral(" order by ds_edi_instrucoes_cobranca");
    // The pattern already guarantees that the conversion succeeds: "001" is bound as 1 and "237"
    // as 237.
    return ConsultaInstrucoes{sql, {{"banco", codigo.toInt()}}};
}

// Decides on a key before it takes effect, so the text received is the one without the new
// character.
bool aceitaTeclaNossoNumero(int tecla, const QString& digitado, const QString& texto)
{
    // Tested before the length, otherwise a full field could not be corrected.
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete)
        return true;
    // The empty test must precede the look at the first character.
    if (digitado.isEmpty() || !digitado.at(0).isPrint())
        return true;  // moves, Tab, Enter and Esc type nothing
    // With six characters a digit is still accepted and makes seven; with seven the next one is
    // refused.
    if (texto.size() > 6)
        return false;
    // isDigit also accepts digits of other scripts, so the limit of 128 narrows it to 0 to 9.
    return digitado.size() == 1 && digitado.at(0).isDigit() && digitado.at(0).unicode() < 128;
}

// Same rule as aceitaTeclaNossoNumero without the length limit; the field itself must bound the
// size.
bool aceitaTeclaSoDigitos(int tecla, const QString& digitado)
{
    if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete || digitado.isEmpty() || !digitado.at(0).isPrint())
        return true;
    return digitado.size() == 1 && digitado.at(0).isDigit() && digitado.at(0).unicode() < 128;
}

// Returns the parsed address rather than the typed text, and an empty string whenever it must not
// be opened, so callers need only one test.
QString enderecoInternetBanking(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    // An address kept without its scheme ("www.banco.com.br") is a web
    // address; any other scheme than http and https is not opened.
    if (!t.contains(QLatin1String("://")) && !t.contains(QLatin1Char(':')))
        t.prepend(QStringLiteral("http://"));
    // Strict parsing makes a malformed address invalid instead of repairing it. A text such as
    // "mailto:x" got no prefix above because of its colon, so it keeps its own scheme and is
    // refused below.
    const QUrl url(t, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || url.host().isEmpty())
        return QString();
    return url.toString();
}

// Does nothing outside edit, so merely browsing never changes a row.
void historicoDoMotivo(DataSet& motivo)
{
    if (!editando(motivo))
        return;
    // A history made only of blanks counts as empty, while one already written is kept even if the
    // description changes later.
    if (txt(motivo, "DS_HISTORICO").trimmed().isEmpty() && !txt(motivo, "DS_MOTIVO_FINANC").isEmpty())
        poe(motivo, "DS_HISTORICO", txt(motivo, "DS_MOTIVO_FINANC"));
}

// Keeps the rule that a same-holder motive is also a transfer motive. The field that has just
// changed decides which flag yields: with both at "S", clearing the transfer puts "N" in the
// same-holder flag; with both at "N", ticking same-holder puts "S" in the transfer.
void ajustaTransferenciaMotivo(DataSet& motivo, const QString& campo)
{
    if (!editando(motivo))
        return;
    // Without the field name test, ticking same-holder while the transfer is still "N" would be
    // undone here before the next step could tick the transfer. Any value other than "S" counts as
    // unticked.
    if (campo.compare(QLatin1String("CT_TRANSFERENCIA"), Qt::CaseInsensitive) == 0 && txt(motivo, "CT_TRANSFERENCIA") != QLatin1String("S"))
        poe(motivo, "CT_TRANSFERENCIA_MESMO_TITULAR", QStringLiteral("N"));
    if (campo.compare(QLatin1String("CT_TRANSFERENCIA_MESMO_TITULAR"), Qt::CaseInsensitive) == 0
        && txt(motivo, "CT_TRANSFERENCIA_MESMO_TITULAR") == QLatin1String("S"))
        poe(motivo, "CT_TRANSFERENCIA", QStringLiteral("S"));
}

// Surrounding blanks are ignored but case is not: " A " is recognised and "a" gives an empty text.
QString textoGrupoContabil(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("A"))
        return QStringLiteral("A - Conta de Ativo");
    if (c == QLatin1String("P"))
        return QStringLiteral("P - Conta de Passivo");
    if (c == QLatin1String("R"))
        return QStringLiteral("R - Conta de Resultado");
    return QString();
}

// Group 0 is answered without a query. The empty fallback of the read passes through
// textoGrupoContabil and comes out empty too.
QString grupoContabilDoGrupo(platform::db::Transaction& tr, int idGrupo)
{
    if (idGrupo == 0)
        return QString();
    return textoGrupoContabil(platform::db::scalarOr<QString>(
        tr, QStringLiteral(" select tgm.CD_GRUPO_CONTABIL from tab_grupo_motivo tgm where tgm.ID_GRUPO_MOTIVO = :grupo"),
        {{"grupo", idGrupo}}, QString()));
}

// The caller binds iidMotivoMovimentoFinanceiro. The inner join leaves out an account whose
// company has no row in cad_pessoa.
QString sqlContasContabeisMotivo()
{
    return QStringLiteral(
        "select cmc.id_motivo_contabil, emp.nm_pesquisa, cmc.cd_conta_contabil from cad_motivo_contabil cmc inner join cad_pessoa emp "
        "on (emp.id_pessoa = cmc.id_empresa) where cmc.id_motivo_financ = :iidMotivoMovimentoFinanceiro order by emp.nm_pesquisa, "
        "cmc.cd_conta_contabil");
}

// Both keys are in the condition, so an account id that belongs to another motive deletes nothing.
void excluiContaContabilMotivo(platform::db::Transaction& tr, int idMotivo, int idMotivoContabil)
{
    platform::db::exec(tr, QStringLiteral(" delete from CAD_MOTIVO_CONTABIL where ID_MOTIVO_FINANC = :motivo and ID_MOTIVO_CONTABIL = :conta"),
                       {{"motivo", idMotivo}, {"conta", idMotivoContabil}});
    // Ends the whole unit of work: whatever else is pending on the same transaction is committed
    // with the deletion.
    tr.commitWork();
}

// The statement must select the key first and the text second; further columns are ignored. The
// key stays a variant, so numeric and text keys both fit, and the order is that of the statement.
ItensEscolha itensEscolha(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& params)
{
    ItensEscolha itens;
    platform::db::Rows r = platform::db::open(tr, sql, params);
    for (; !r.eof(); r.next())
        itens.push_back({r[0].value(), r[1].asString()});
    return itens;
}

// Names match exactly, capitals included: "formasPagto" is found, "formaspagto" is not.
QString sqlLista(const QString& nome)
{
    // Each statement gives key and then text, as itensEscolha expects. Financial motives split by
    // movement type: 2, 4 and 6 for receipts, 1, 3 and 5 for payments. "diasSemana" casts its code
    // to an integer, so ordering by the first column is numeric and 10 comes after 2. "cobradores"
    // joins its two flags with "or", so a person with both is listed once.
    static const std::pair<const char*, const char*> kListas[] = {
        {"pessoas", "select id_pessoa, nm_pesquisa from cad_pessoa order by nm_pesquisa"},
        {"empresas", "select id_pessoa, nm_pesquisa from CAD_PESSOA where ct_empresa = 'S' order by nm_pesquisa"},
        {"fornecedores", "select id_pessoa, nm_pesquisa from cad_pessoa where ct_fornecedor = 'S' order by nm_pesquisa"},
        {"cobradores",
         "select id_pessoa, upper(nm_pesquisa) from cad_pessoa where ct_fornecedor = 'S' or ct_funcionario = 'S' order by nm_pesquisa"},
        {"formasPagto", "Select id_tp_pagto, ds_tp_pagto from Fix_Tp_PAGTO order by ds_tp_pagto"},
        {"contas", "select id_conta, nm_conta from cad_conta order by nm_conta"},
        {"centrosCusto", "select id_centro_custo, nm_centro_custo from TAB_CENTRO_CUSTO order by nm_centro_custo"},
        {"gruposCusto", "select id_grupo_custo, nm_grupo_custo from TAB_GRUPO_CUSTO order by nm_grupo_custo"},
        {"tiposRateio", "select id_tp_rateio, ds_tp_rateio from TAB_TP_RATEIO order by ds_tp_rateio"},
        {"situacoesCobranca", "select id_situacao_cobranca, ds_situacao_cobranca from tab_situacao_cobranca order by ds_situacao_cobranca"},
        {"tiposCobranca", "select id_tp_cobranca, ds_tp_cobranca from tab_tp_cobranca order by ds_tp_cobranca"},
        {"gruposMotivo", "select ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO from TAB_GRUPO_MOTIVO order by nm_grupo_motivo"},
        {"classificacoesDre", "select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 58 order by ds_opcao_tabela"},
        {"tiposMovimento", "select id_tp_mov_financ, ds_tp_mov_financ from fix_tp_mov_financ order by id_tp_mov_financ"},
        {"gruposConta", "select id_grupo_conta, nm_grupo_conta from tab_grupo_conta order by nm_grupo_conta"},
        {"motivosContaDebito", "select id_motivo_conta, ds_motivo_conta from tab_motivo_conta where id_tp_mov_conta = 1 order by ds_motivo_conta"},
        {"motivosContaCredito", "select id_motivo_conta, ds_motivo_conta from tab_motivo_conta where id_tp_mov_conta = 2 order by ds_motivo_conta"},
        {"motivos", "select id_motivo_financ, ds_motivo_financ from tab_motivo_financ order by ds_motivo_financ"},
        {"moedas", "select id_moeda, cd_moeda || ' - ' || trim(sb_moeda) || ' - ' || nm_moeda from tab_moeda order by cd_moeda, sb_moeda, nm_moeda"},
        {"motivosConta", "select id_motivo_conta, ds_motivo_conta from tab_motivo_conta order by ds_motivo_conta"},
        {"motivosRecebimento",
         "select id_motivo_financ, ds_motivo_financ from tab_motivo_financ where id_tp_mov_financ in (2,4,6) order by ds_motivo_financ"},
        {"motivosPagamento",
         "select id_motivo_financ, ds_motivo_financ from tab_motivo_financ where id_tp_mov_financ in (1,3,5) order by ds_motivo_financ"},
        {"vendedores", "select id_pessoa, nm_pesquisa from cad_pessoa where ct_represent = 'S' order by nm_pesquisa"},
        {"fabricantes", "select id_pessoa, nm_pesquisa from cad_pessoa where ct_fabrica = 'S' order by nm_pesquisa"},
        {"produtos", "select id_produto, nm_produto from cad_produto order by nm_produto"},
        {"planosPagto", "select id_plano_pagto, nm_plano_pagto from tab_plano_pagto order by nm_plano_pagto"},
        {"tabelasComissao", "select id_comissao_vendedor, nm_comissao_vendedor from tab_comissao_vendedor order by nm_comissao_vendedor"},
        {"tiposProgramacao", "select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 46 order by ds_opcao_tabela"},
        {"diasSemana", "select cast(cd_opcao_tabela as integer), ds_opcao_tabela from tab_opcao_tabela where id_tabela = 47 order by 1"},
        {"formasPagtoNFe", "select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = 84 order by ds_opcao_tabela"},
        {"situacoesApp",
         "select cd_situacao_app_forca_venda, ds_situacao_app_forca_venda from fix_situacao_app_forca_venda order by 1"},
    };
    for (const auto& [n, sql] : kListas)
        if (nome == QLatin1String(n))
            return QString::fromUtf8(sql);
    return QString();
}

// An unknown name gives an empty list without touching the database, so a mistyped name shows up
// as an empty choice rather than an error.
ItensEscolha itensLista(platform::db::Transaction& tr, const QString& nome)
{
    const QString sql = sqlLista(nome);
    return sql.isEmpty() ? ItensEscolha{} : itensEscolha(tr, sql);
}

// The code is bound untouched, with its leading zeros and any blanks, whereas
// consultaInstrucoesCobranca trims it and binds a number: "001" stays "001" here and becomes 1
// there.
ItensEscolha itensModelos(platform::db::Transaction& tr, const QString& codigoBanco)
{
    return itensEscolha(tr,
                        QStringLiteral("select id_modelo_cob_banco, ds_modelo_cob_banco from fix_modelo_cob_banco where cd_banco = :cd_banco "
                                       "order by id_modelo_cob_banco"),
                        {{"cd_banco", codigoBanco}});
}

}  // namespace finance
