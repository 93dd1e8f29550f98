/*
 * Selects persons of cad_pessoa by a set of filters and keeps their two database marks:
 * st_selecionado, the selection itself, and st_auditoria, a working mark for audits that need
 * their own updates. MontaSQLSelecao turns the filters into one select with named values and, when
 * such audits are ticked, writes their marks before returning. RecalculaQtdes counts that select
 * and MarcaPessoas walks it; both clear the audit marks first, since the audit updates only add
 * marks. Writes of st_selecionado go through GravaSelecionado, which commits at once, so callers
 * gather their keys before they start writing. The remaining routines edit the list of marked
 * persons and load the choices of the screen.
 */
#include "people/UnSelecionarPessoas.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/UnInscricaoEstadual.h"
#include "shared/UnValidaDocumento.h"

#include <QDate>
#include <QDateTime>
#include <array>

namespace ui = platform::ui;
using platform::db::Params;
using platform::db::Transaction;

namespace people {

namespace {

// One row per audit, and the filled fields decide how marcaAuditorias treats it. A table with
// maisDeUm looks for persons with several flagged rows, a table without it for persons with none,
// and colunaNula for an empty column. With none of these the audit is handled elsewhere: by the
// document scan or as a condition in MontaSQLSelecao.
struct AuditoriaInfo {
    Auditoria a;
    const char* texto;
    // The "more than one" and "none" marks: table and flag; empty for the
    // others.
    const char* tabela = nullptr;
    const char* flag = nullptr;
    bool maisDeUm = false;
    // A plain "is null" mark of cad_pessoa.
    const char* colunaNula = nullptr;
};

// Rows follow the order of the enumeration, and TodasAuditorias hands that order on. The array
// size is fixed at 28, so a new audit needs the size raised along with its row. The texts are
// decoded as UTF-8 in TextoAuditoria.
const std::array<AuditoriaInfo, 28>& auditoriasInfo()
{
    // For the last seven rows only key and text are given; the defaults of the struct leave table,
    // flag and column null.
    static const std::array<AuditoriaInfo, 28> tabela = {{
        {Auditoria::MaisDeUmContatoFinanceiro, "Com mais de um contato financeiro", "cad_contato_pessoa", "st_contato_cobranca", true},
        {Auditoria::MaisDeUmContatoComercial, "Com mais de um contato comercial", "cad_contato_pessoa", "st_contato_comercial", true},
        {Auditoria::MaisDeUmFonePrincipal, "Com mais de um fone principal", "cad_contato_pessoa", "st_fone_principal", true},
        {Auditoria::MaisDeUmFaxPrincipal, "Com mais de um fax principal", "cad_contato_pessoa", "st_fax_principal", true},
        {Auditoria::MaisDeUmEmailPrincipal, "Com mais de um email principal", "cad_contato_pessoa", "st_email_principal", true},
        {Auditoria::MaisDeUmEnderecoFaturamento, "Com mais de um endereço de faturamento", "cad_end_pessoa", "st_fatura", true},
        {Auditoria::MaisDeUmEnderecoEntrega, "Com mais de um endereço de entrega", "cad_end_pessoa", "st_entrega", true},
        {Auditoria::MaisDeUmEnderecoCobranca, "Com mais de um endereço de cobrança", "cad_end_pessoa", "st_cobranca", true},
        {Auditoria::SemContatoFinanceiro, "Sem contato financeiro", "cad_contato_pessoa", "st_contato_cobranca"},
        {Auditoria::SemContatoComercial, "Sem contato comercial", "cad_contato_pessoa", "st_contato_comercial"},
        {Auditoria::SemFonePrincipal, "Sem fone principal", "cad_contato_pessoa", "st_fone_principal"},
        {Auditoria::SemFaxPrincipal, "Sem fax principal", "cad_contato_pessoa", "st_fax_principal"},
        {Auditoria::SemEmailPrincipal, "Sem email principal", "cad_contato_pessoa", "st_email_principal"},
        {Auditoria::SemEnderecoFaturamento, "Sem endereço de faturamento", "cad_end_pessoa", "st_fatura"},
        {Auditoria::SemEnderecoEntrega, "Sem endereço de entrega", "cad_end_pessoa", "st_entrega"},
        {Auditoria::SemEnderecoCobranca, "Sem endereço de cobrança", "cad_end_pessoa", "st_cobranca"},
        {Auditoria::SemTipoPessoa, "Sem tipo de pessoa (Física / Jurídica)", nullptr, nullptr, false, "TP_PESSOA"},
        {Auditoria::SemRgIe, "Sem RG / Inscrição Estadual", nullptr, nullptr, false, "NO_IE_RG"},
        {Auditoria::SemCategoria, "Sem categoria (Revendedor / Consumidor)", nullptr, nullptr, false, "CT_CATEGORIA"},
        {Auditoria::SemTipoContribuinte, "Sem tipo de contribuinte do ICMS", nullptr, nullptr, false, "CT_CONTRIBUINTE_ICMS"},
        {Auditoria::SemVendedor, "Sem Vendedor", nullptr, nullptr, false, "ID_VENDEDOR"},
        {Auditoria::CnpjCpfInvalido, "Com CPF / CNPJ inválido"},
        {Auditoria::InscricaoEstadualInvalida, "Com Inscrição Estadual inválida"},
        {Auditoria::SemCnpjCpf, "Sem CPF / CNPJ"},
        {Auditoria::CpfSemDataNascimento, "Com CPF e sem Data de Nascimento"},
        {Auditoria::SemRegimeTributario, "Sem Regime Tributário"},
        {Auditoria::SemRegiao1, "Sem Região 1"},
        {Auditoria::SemRegiao2, "Sem Região 2"},
    }};
    return tabela;
}

// Depends on the order of the enumeration: values up to InscricaoEstadualInvalida work through
// st_auditoria, later ones are plain conditions. An audit added on the wrong side of that value
// would either get no mark or be filtered by a mark nobody sets.
bool marcaAuditoria(Auditoria a) { return int(a) <= int(Auditoria::InscricaoEstadualInvalida); }

// Commits only an active transaction, so it can be called after work that left none open.
void confirmaSelecao(Transaction& tr)
{
    if (tr.active())
        tr.commitWork();
}

// A period typed as two dates; refused with the period's message otherwise.
std::pair<QDate, QDate> periodoSelecao(const QString& de, const QString& ate, const QString& mensagem)
{
    // An empty text, another layout or a day that does not exist, such as 31/02/2024, gives an
    // invalid QDate. In the format MM is the month; mm would mean minutes.
    const QDate inicio = QDate::fromString(de.trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(ate.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid() || !fim.isValid())
        ui::refuse(mensagem, ui::Icon::Information, QStringLiteral("Avido do Sistema"));
    // Reached only with two valid dates, because refuse leaves by the abort. The order of the
    // dates is not compared, so a start after the end is passed on as typed.
    return {inicio, fim};
}

void zeraAuditoria(Transaction& tr)
{
    // "is distinct from" also catches null, which "<>" would miss, and leaves rows already at 'N'
    // unwritten.
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_auditoria = 'N' where st_auditoria is distinct from 'N'"));
    confirmaSelecao(tr);
}

// Runs the audit marks of the ticked boxes.
void marcaAuditorias(Transaction& tr, const std::set<Auditoria>& auditorias, const ValidadorIE& validador)
{
    // Each audit only adds 'S', so several ticked audits select the persons that fail at least one
    // of them. Ticking SemVendedor and SemRgIe, for example, marks a person who has a seller but
    // no registration. The plain conditions of MontaSQLSelecao work the other way: all the ticked
    // ones must hold.
    for (const AuditoriaInfo& info : auditoriasInfo()) {
        if (!auditorias.count(info.a) || !marcaAuditoria(info.a))
            continue;
        QString sql;
        // The null pointers of the rows without a table become empty strings here. Table, flag and
        // column names are put into the text because an SQL parameter can stand only for a value;
        // they come from the fixed table above.
        const QString tabela = QString::fromLatin1(info.tabela ? info.tabela : "");
        const QString flag = QString::fromLatin1(info.flag ? info.flag : "");
        if (info.tabela && info.maisDeUm)
            sql = QStringLiteral("update cad_pessoa set st_auditoria = 'S' where id_pessoa in (select x.id_pessoa from %1 x"
                                 " where x.%2 = 'S' group by x.id_pessoa having count(*) > 1)")
                      .arg(tabela, flag);
        else if (info.tabela)
            // not exists: a satellite row without a person must not hide everybody
            sql = QStringLiteral("update cad_pessoa p set st_auditoria = 'S' where not exists (select 1 from %1 x"
                                 " where x.id_pessoa = p.id_pessoa and x.%2 = 'S')")
                      .arg(tabela, flag);
        else if (info.colunaNula)
            sql = QStringLiteral("update cad_pessoa set st_auditoria = 'S' where %1 is null").arg(QLatin1String(info.colunaNula));
        // The two document audits have neither table nor column and end here without a statement;
        // they are done together after the loop.
        if (sql.isEmpty())
            continue;
        platform::db::exec(tr, sql);
        confirmaSelecao(tr);
    }
    // Both questions go to one call so that a person is read once even when both audits are
    // ticked.
    const bool cnpj = auditorias.count(Auditoria::CnpjCpfInvalido) > 0;
    const bool ie = auditorias.count(Auditoria::InscricaoEstadualInvalida) > 0;
    if (cnpj || ie)
        VarreduraDocumentos(tr, cnpj, ie, validador);
}

// The terms carry the alias P of the main select in MontaSQLSelecao, and the two must change
// together. The switch has no default and covers all the categories; the empty text after it is
// for a value outside the enumeration.
const char* termoCategoria(Categoria c)
{
    switch (c) {
    case Categoria::Cliente: return "P.ct_cliente";
    case Categoria::Fabricante: return "P.ct_fabrica";
    case Categoria::Fornecedor: return "P.ct_fornecedor";
    case Categoria::Funcionario: return "P.ct_funcionario";
    case Categoria::NossaEmpresa: return "P.ct_empresa";
    case Categoria::Transportadora: return "P.ct_transport";
    case Categoria::Vendedor: return "P.ct_represent";
    case Categoria::Outros: return "P.ct_outros";
    case Categoria::Outros2: return "P.ct_outros_2";
    case Categoria::Outros3: return "P.ct_outros_3";
    case Categoria::Outros4: return "P.ct_outros_4";
    case Categoria::Outros5: return "P.ct_outros_5";
    case Categoria::Outros6: return "P.ct_outros_6";
    case Categoria::Outros7: return "P.ct_outros_7";
    case Categoria::Outros8: return "P.ct_outros_8";
    case Categoria::Outros9: return "P.ct_outros_9";
    }
    return "";
}

}  // namespace

// An audit absent from the table gives a null string.
QString TextoAuditoria(Auditoria a)
{
    for (const AuditoriaInfo& info : auditoriasInfo())
        if (info.a == a)
            return QString::fromUtf8(info.texto);
    return QString();
}

const QList<Auditoria>& TodasAuditorias()
{
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned.
    static const QList<Auditoria> todas = [] {
        QList<Auditoria> l;
        for (const AuditoriaInfo& info : auditoriasInfo())
            l << info.a;
        return l;
    }();
    return todas;
}

// The text grows in a fixed order: joins, one "where", then pieces that each begin with " and".
// The category step therefore has to open the "where" in both of its branches. Building is not a
// pure text operation: with mark audits ticked it writes and commits in tr, and the returned
// select is meaningful only until those marks are cleared again.
SelecaoSql MontaSQLSelecao(Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador)
{
    SelecaoSql s;
    QString& sql = s.sql;
    Params& p = s.params;
    // Adds a condition and its value under the same name, so placeholder and parameter cannot
    // drift apart. With "idConta" and 7, " and P.id_conta = :%1" becomes " and P.id_conta =
    // :idConta" and the pair idConta, 7 is added.
    auto chave = [&](const char* trecho, const char* nome, const QVariant& valor) {
        sql += QLatin1String(trecho).arg(QLatin1String(nome));
        p.emplace_back(QLatin1String(nome), valor);
    };

    // id_pessoa has to stay the first column because MarcaPessoas reads it by position.
    // RecalculaQtdes puts the whole text in parentheses as a subselect, so it must remain a single
    // select without a closing semicolon.
    sql = QStringLiteral("select P.id_pessoa, P.st_selecionado\nfrom cad_pessoa P\n");
    // 1-2. the addresses the city and state filters look at
    if (f.idCidadeFaturamento || !f.ufFaturamento.isEmpty())
        sql += QStringLiteral("left join cad_end_pessoa EF on P.id_pessoa = EF.id_pessoa and EF.st_fatura = 'S'\n");
    // The test is the same as that of the conditions further down that use alias E, so the alias
    // exists whenever they are added. A person with two flagged delivery addresses yields two
    // joined rows.
    if (f.idCidadeEntrega || !f.ufEntrega.isEmpty())
        sql += QStringLiteral("left join cad_end_pessoa E on P.id_pessoa = E.id_pessoa and E.st_entrega = 'S'\n");

    // 3. categories
    if (f.apenasCategorias) {
        // Without this refusal the clause below would be just "(1=0)" and select nobody.
        if (f.categorias.empty())
            ui::refuse(QStringLiteral("Selecione as categorias das pessoas"), ui::Icon::Information);
        // The false start lets each category be added with the same " or". Cliente and Vendedor
        // give "(1=0 or P.ct_cliente = 'S' or P.ct_represent = 'S')"; the parentheses make the
        // later " and" pieces apply to the whole group.
        sql += QStringLiteral("where (1=0");
        for (Categoria c : f.categorias)
            sql += QStringLiteral(" or %1 = 'S'").arg(QLatin1String(termoCategoria(c)));
        sql += QStringLiteral(")\n");
    } else {
        // Always true; it is there so the following pieces can begin with " and".
        sql += QStringLiteral("where 1=1\n");
    }
    // 4-5. kind and situation
    if (f.tipo == FiltrosSelecao::Fisica)
        sql += QStringLiteral(" and P.tp_pessoa = 'F'\n");
    else if (f.tipo == FiltrosSelecao::Juridica)
        sql += QStringLiteral(" and P.tp_pessoa = 'J'\n");
    if (f.situacao == FiltrosSelecao::Ativos)
        sql += QStringLiteral(" and P.st_ativo_inativo = 'S'\n");
    else if (f.situacao == FiltrosSelecao::Inativos)
        sql += QStringLiteral(" and P.st_ativo_inativo = 'N'\n");
    // 6-7. periods
    if (f.cadastradas) {
        // The typed dates are examined only here, under the tick, so leftover text in an unticked
        // period does no harm.
        const auto [de, ate] = periodoSelecao(f.cadastroDe, f.cadastroAte,
                                              QStringLiteral("Data de início ou data de fim de Cadastro incorreta"));
        // "between" includes both end dates.
        sql += QStringLiteral(" and P.dt_cadastro between :cadastroDe and :cadastroAte\n");
        p.emplace_back(QStringLiteral("cadastroDe"), de);
        p.emplace_back(QStringLiteral("cadastroAte"), ate);
    }
    if (f.alteradas) {
        const auto [de, ate] = periodoSelecao(f.alteracaoDe, f.alteracaoAte,
                                              QStringLiteral("Data de início ou data de fim de Alteração incorreta"));
        // the whole last day, fractions of a second included
        sql += QStringLiteral(" and P.dh_log >= :alteracaoDe and P.dh_log < :alteracaoAte\n");
        // The upper limit is midnight after the last day and is itself excluded. A period from
        // 01/03/2024 to 31/03/2024 becomes from 2024-03-01 00:00 up to, but not including,
        // 2024-04-01 00:00.
        p.emplace_back(QStringLiteral("alteracaoDe"), QDateTime(de, QTime(0, 0)));
        p.emplace_back(QStringLiteral("alteracaoAte"), QDateTime(ate.addDays(1), QTime(0, 0)));
    }
    // 8. documents
    if (f.apenasComCnpjCpf)
        sql += QStringLiteral(" and not ((P.no_cnpj_cpf is null) or (P.no_cnpj_cpf = ''))\n");
    // Combined with apenasComCnpjCpf this contradicts the condition above, and the selection is
    // empty.
    if (f.auditorias.count(Auditoria::SemCnpjCpf))
        sql += QStringLiteral(" and ((P.no_cnpj_cpf is null) or (P.no_cnpj_cpf = ''))\n");
    if (f.auditorias.count(Auditoria::CpfSemDataNascimento))
        sql += QStringLiteral(" and ((P.no_cnpj_cpf is not null) and (P.tp_pessoa = 'F') and (P.dt_nascimento is null))\n");
    // 9-10. use of the products, ICMS taxpayer
    static const char* const aplicacoes[] = {"R", "C", "I"};
    // The enumeration value is the index into aplicacoes: Revenda 0 gives R, ConsumoFinal 1 gives
    // C, Industrializacao 2 gives I. TodasAplicacoes is 3, past the end of the array, so the test
    // must come before the access.
    if (f.aplicacao != FiltrosSelecao::TodasAplicacoes)
        sql += QStringLiteral(" and P.ct_categoria = '%1'\n").arg(QLatin1String(aplicacoes[f.aplicacao]));
    // The uninformed case needs its own "is null", since a comparison with 'S' or 'N' is not true
    // for a null column.
    if (f.contribuinte == FiltrosSelecao::ContribuinteSim)
        sql += QStringLiteral(" and P.ct_contribuinte_icms = 'S'\n");
    else if (f.contribuinte == FiltrosSelecao::ContribuinteNao)
        sql += QStringLiteral(" and P.ct_contribuinte_icms = 'N'\n");
    else if (f.contribuinte == FiltrosSelecao::ContribuinteNaoInformado)
        sql += QStringLiteral(" and P.ct_contribuinte_icms is null\n");
    // 11. choices
    if (f.idStCredito)
        chave(" and P.id_st_credito = :%1\n", "idStCredito", f.idStCredito);
    if (f.idPotencial)
        chave(" and P.id_potencial = :%1\n", "idPotencial", f.idPotencial);
    if (f.idRegiao) {
        // either of the person's two regions
        sql += QStringLiteral(" and ((P.id_regiao_venda = :idRegiao) or (P.id_regiao_venda2 = :idRegiao))\n");
        // One value serves both places where the name appears in the text, so it is added once.
        p.emplace_back(QStringLiteral("idRegiao"), f.idRegiao);
    }
    if (f.idAtividade)
        chave(" and P.id_atividade = :%1\n", "idAtividade", f.idAtividade);
    if (f.idVendedor)
        chave(" and P.id_vendedor = :%1\n", "idVendedor", f.idVendedor);
    if (f.idCidadeEntrega)
        chave(" and E.id_cidade = :%1\n", "idCidadeEntrega", f.idCidadeEntrega);
    // A person without a flagged billing address has a null EF.id_cidade after the left join and
    // drops out here.
    if (f.idCidadeFaturamento)
        chave(" and EF.id_cidade = :%1\n", "idCidadeFaturamento", f.idCidadeFaturamento);
    // 12. states (the delivery state only without a delivery city)
    if (!f.ufEntrega.isEmpty())
        chave(" and E.id_cidade in (select id_cidade from tab_cidade where sg_estado = :%1)\n", "ufEntrega", f.ufEntrega);
    // The condition reaches the state through the city of the address. City and state given
    // together must both match.
    if (!f.ufFaturamento.isEmpty())
        chave(" and EF.id_cidade in (select id_cidade from tab_cidade where sg_estado = :%1)\n", "ufFaturamento",
              f.ufFaturamento);
    // 13. more choices
    if (f.idStPessoa)
        chave(" and P.id_st_pessoa = :%1\n", "idStPessoa", f.idStPessoa);
    if (f.idGrupoEmpresa)
        chave(" and P.id_grupo_empresa = :%1\n", "idGrupoEmpresa", f.idGrupoEmpresa);
    if (f.idNatOperacao)
        chave(" and P.id_nat_operacao = :%1\n", "idNatOperacao", f.idNatOperacao);
    if (f.idTpPagto)
        chave(" and P.id_tp_pagto = :%1\n", "idTpPagto", f.idTpPagto);
    if (f.idPlanoPagto)
        chave(" and P.id_plano_pagto = :%1\n", "idPlanoPagto", f.idPlanoPagto);
    if (f.idConta)
        chave(" and P.id_conta = :%1\n", "idConta", f.idConta);
    if (f.idTabelaPreco)
        chave(" and P.id_tabela_preco = :%1\n", "idTabelaPreco", f.idTabelaPreco);
    if (!f.situacaoApp.isEmpty())
        chave(" and P.st_situacao_app = :%1\n", "situacaoApp", f.situacaoApp);
    // 14. the field-service system
    switch (f.auvo) {
    // One column holds four cases: positive, null, 0 and -1. Null and 0 are different answers here
    // and must not be merged.
    case FiltrosSelecao::AuvoCadastrado: sql += QStringLiteral(" and P.cd_interno_auvo > 0\n"); break;
    case FiltrosSelecao::AuvoNaoCadastrado: sql += QStringLiteral(" and P.cd_interno_auvo is null\n"); break;
    case FiltrosSelecao::AuvoPendente: sql += QStringLiteral(" and P.cd_interno_auvo = 0\n"); break;
    case FiltrosSelecao::AuvoErro: sql += QStringLiteral(" and P.cd_interno_auvo = -1\n"); break;
    case FiltrosSelecao::AuvoTodas: break;
    }
    // 15. plain audit conditions
    if (f.auditorias.count(Auditoria::SemRegimeTributario))
        sql += QStringLiteral(" and P.id_regime_tributario_federal is null\n");
    // Ticked with SemRegiao2, only persons lacking both regions remain, because these pieces are
    // joined by " and".
    if (f.auditorias.count(Auditoria::SemRegiao1))
        sql += QStringLiteral(" and P.id_regiao_venda is null\n");
    if (f.auditorias.count(Auditoria::SemRegiao2))
        sql += QStringLiteral(" and P.id_regiao_venda2 is null\n");
    // 16. only persons not marked yet
    sql += QStringLiteral(" and (P.st_selecionado = 'N' or P.st_selecionado is null)\n");
    // 17. the audit marks
    bool comMarcas = false;
    // Plain conditions alone must not turn on the filter by st_auditoria: after the reset
    // everybody stands at 'N' and the selection would come out empty.
    for (Auditoria a : f.auditorias)
        comMarcas = comMarcas || marcaAuditoria(a);
    if (comMarcas) {
        // Runs after all the checks that can refuse the filters, so a refused selection has not
        // touched the marks. The caller executes the select afterwards and finds the marks
        // committed.
        marcaAuditorias(tr, f.auditorias, validador);
        sql += QStringLiteral(" and P.st_auditoria = 'S'\n");
    }
    return s;
}

QString RemovePontuacaoIE(const QString& texto)
{
    // Only dots and hyphens go; "12.345-6" becomes "123456", while blanks and slashes stay.
    QString r = texto;
    r.remove(QLatin1Char('.'));
    r.remove(QLatin1Char('-'));
    return r;
}

int InscricaoEstadualInvalida(const QString& uf, const QString& inscricao)
{
    // The order of the arguments turns round: state first here, registration first in
    // ConsisteInscricaoEstadual. Both are strings, so the compiler would not notice a swap.
    return ConsisteInscricaoEstadual(RemovePontuacaoIE(inscricao), uf);
}

void VarreduraDocumentos(Transaction& tr, bool cnpjCpf, bool inscricao, const ValidadorIE& validador)
{
    // With no check asked for, nothing is read and nothing is committed.
    if (!cnpjCpf && !inscricao)
        return;
    // An empty std::function would throw when called, hence the substitute. It swaps the
    // arguments, as ValidadorIE takes the registration first. The punctuation is then removed
    // twice, which changes nothing the second time.
    const ValidadorIE valida = validador ? validador : [](const QString& ie, const QString& uf) {
        return InscricaoEstadualInvalida(uf, ie);
    };
    // The CPF/CNPJ check reads every person, the registration check the
    // legal ones; one pass, the state read with the row.
    QString sql = QStringLiteral("select ID_PESSOA, NO_CNPJ_CPF, NO_IE_RG, TP_PESSOA, UF_EMISSOR_RG_IE from cad_pessoa");
    // Narrowed to legal persons only when the registration is the sole check; the CPF/CNPJ check
    // needs everyone. That is why the loop tests TP_PESSOA again.
    if (!cnpjCpf)
        sql += QStringLiteral(" where tp_pessoa = 'J'");
    // The keys are collected first and the updates run after the read has ended, so the table is
    // not changed while its rows are being fetched.
    QList<int> invalidas;
    for (platform::db::Rows r = platform::db::stream(tr, sql); !r.eof(); r.next()) {
        bool invalida = false;
        const QString documento = r["NO_CNPJ_CPF"].asString().trimmed();
        // Length picks the check, not TP_PESSOA: 14 characters go to the CNPJ check, 11 to the CPF
        // check. A blank document does not count as invalid; SemCnpjCpf looks for those.
        if (cnpjCpf && !documento.isEmpty())
            invalida = documento.length() > 11 ? !ValidaCNPJAlfanumerico(documento) : !ValidaCPF(documento);
        const QString ie = r["NO_IE_RG"].asString().trimmed();
        const QString uf = r["UF_EMISSOR_RG_IE"].asString().trimmed();
        // Skipped once the document has failed, since one mark is enough for the person. The
        // exemption word is compared in capitals, so "Isento" is passed over too.
        if (!invalida && inscricao && r["TP_PESSOA"].asString().trimmed() == QLatin1String("J") && !ie.isEmpty()
            && ie.toUpper() != QLatin1String("ISENTO") && !uf.isEmpty())
            invalida = valida(RemovePontuacaoIE(ie), uf) != 0;
        if (invalida)
            invalidas << r["ID_PESSOA"].asInteger();
    }
    // These updates share a single commit at the end, unlike the selection marks, which are
    // committed person by person.
    for (int id : invalidas)
        platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_auditoria = 'S' where id_pessoa = :id"), {{"id", id}});
    confirmaSelecao(tr);
}

QString FormataQtde(std::optional<int> qtde)
{
    // No count and a count of zero differ: 0 is a value and goes through the mask below.
    if (!qtde)
        return QStringLiteral("000.000");
    return platform::formatFloat(double(*qtde), QStringLiteral("###,##0"));
}

QtdesSelecao ContaMarcadas(Transaction& tr)
{
    QtdesSelecao q;
    // aMarcar is left without a value, which the sums of QtdesSelecao take as 0.
    q.jaMarcadas = platform::db::scalarOr<int>(tr, QStringLiteral("select count(id_pessoa) from cad_pessoa where st_selecionado = 'S'"),
                                               {}, 0);
    // Null counts as unmarked, matching the condition MontaSQLSelecao puts on its select.
    q.naoMarcadas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(id_pessoa) from cad_pessoa where st_selecionado = 'N' or st_selecionado is null"), {}, 0);
    return q;
}

QtdesSelecao RecalculaQtdes(Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador)
{
    // Has to come before the select is built; otherwise marks left by an earlier audit would still
    // satisfy st_auditoria = 'S'.
    zeraAuditoria(tr);
    const SelecaoSql s = MontaSQLSelecao(tr, f, validador);
    // With 30 persons marked, 70 unmarked and 25 rows in the selection, finalSelecionadas gives 25
    // + 30 = 55 and total gives 70 + 30 = 100.
    QtdesSelecao q = ContaMarcadas(tr);
    q.aMarcar = platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from (") + s.sql + QStringLiteral(")"),
                                            s.params, 0);
    confirmaSelecao(tr);
    return q;
}

int MarcaPessoas(Transaction& tr, const FiltrosSelecao& f, const ValidadorIE& validador)
{
    // Builds the selection afresh rather than relying on an earlier RecalculaQtdes, so the marks
    // follow the filters passed in now.
    zeraAuditoria(tr);
    const SelecaoSql s = MontaSQLSelecao(tr, f, validador);
    // All keys are read before the first write, because GravaSelecionado commits the same
    // transaction the read is using and changes the column the select filters on.
    QList<int> pessoas;
    for (platform::db::Rows r = platform::db::stream(tr, s.sql, s.params); !r.eof(); r.next())
        pessoas << r[0].asInteger();
    int gravadas = 0;
    // Only the writes are covered; an error while building or reading the selection goes to the
    // caller. If the write of the 4th of 10 rows throws, the message is shown, 3 is returned and
    // the first three stay committed.
    try {
        // each person written and committed by itself (a row per matching address)
        for (int id : pessoas) {
            // A person listed twice is written twice with the same result, and both writes are
            // counted.
            GravaSelecionado(tr, id, QStringLiteral("S"));
            ++gravadas;
        }
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Erro ao marcar as Pessoas!\n") + QString::fromStdString(e.what()), ui::Icon::Error);
    }
    return gravadas;
}

int DesmarcaTodas(Transaction& tr)
{
    zeraAuditoria(tr);
    // Persons with a null mark are not fetched and stay null. As in MarcaPessoas, the read ends
    // before the writes and their commits begin.
    QList<int> pessoas;
    for (platform::db::Rows r = platform::db::stream(tr, QStringLiteral("select id_pessoa from cad_pessoa where st_selecionado = 'S'"));
         !r.eof(); r.next())
        pessoas << r[0].asInteger();
    int gravadas = 0;
    // On an error the persons done so far stay unmarked, and the result tells how many they are.
    try {
        for (int id : pessoas) {
            GravaSelecionado(tr, id, QStringLiteral("N"));
            ++gravadas;
        }
    } catch (const std::exception& e) {
        ui::messageBox(QStringLiteral("Erro ao desmarcar as Pessoas!\n") + QString::fromStdString(e.what()), ui::Icon::Error);
    }
    return gravadas;
}

QList<PessoaSelecionada> CarregaPessoasSelecionadas(Transaction& tr, OrdemLista ordem)
{
    // Indexed by the values 0 to 2 of OrdemLista, so the two lists must keep the same order.
    static const char* const ordens[] = {" order by pe.cd_pessoa", " order by pe.nm_pessoa", " order by pe.nm_pesquisa"};
    QList<PessoaSelecionada> lista;
    const QString sql = QStringLiteral("select pe.id_pessoa, pe.cd_pessoa, pe.nm_pessoa, pe.nm_pesquisa from cad_pessoa pe"
                                       " where pe.st_selecionado = 'S'")
                        + QLatin1String(ordens[int(ordem)]);
    // The fields are taken by position and follow the column order of the select. selecionado
    // keeps its default "S", which is true of every row read here.
    for (platform::db::Rows r = platform::db::stream(tr, sql); !r.eof(); r.next()) {
        PessoaSelecionada p;
        p.idPessoa = r[0].asInteger();
        p.cdPessoa = r[1].asString();
        p.nmPessoa = r[2].asString();
        p.nmPesquisa = r[3].asString();
        lista << p;
    }
    return lista;
}

// The commit covers everything pending in tr, not just this update, so call it with no unfinished
// work or open read there. The flag is stored as given, and a key that matches no person updates
// nothing.
void GravaSelecionado(Transaction& tr, int idPessoa, const QString& flag)
{
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_selecionado = :flag where id_pessoa = :id"),
                       {{"flag", flag}, {"id", idPessoa}});
    confirmaSelecao(tr);
}

// The code is compared exactly as passed; IncluiPessoaNaLista trims it beforehand. An empty flag
// leaves the mark out of the search.
int BuscaPessoaPorCodigo(Transaction& tr, const QString& codigo, const QString& flag)
{
    QString sql = QStringLiteral("select id_pessoa from cad_pessoa where cd_pessoa = :codigo");
    Params p{{"codigo", codigo}};
    if (!flag.isEmpty()) {
        sql += QStringLiteral(" and st_selecionado = :flag");
        p.emplace_back(QStringLiteral("flag"), flag);
    }
    return platform::db::scalarOr<int>(tr, sql, p, 0);
}

int AtualizaLista(Transaction& tr, const QList<PessoaSelecionada>& lista)
{
    int desmarcadas = 0;
    // Expects the list as loaded by CarregaPessoasSelecionadas, with "N" set on the rows the user
    // unticked. Errors are not caught here; rows written before one remain unmarked.
    for (const PessoaSelecionada& p : lista)
        if (p.selecionado == QLatin1String("N")) {
            GravaSelecionado(tr, p.idPessoa, QStringLiteral("N"));
            ++desmarcadas;
        }
    return desmarcadas;
}

void IncluiPessoaNaLista(Transaction& tr, const QString& codigoDigitado)
{
    const QString codigo = codigoDigitado.trimmed();
    if (codigo.isEmpty())
        ui::refuse(QStringLiteral("Informe o código da pessoa"));
    // Each refusal leaves the routine, so the write at the end is reached only with a key that was
    // found and not yet marked.
    const int id = BuscaPessoaPorCodigo(tr, codigo);
    if (id == 0)
        ui::refuse(QStringLiteral("Código da pessoa não encontrado"));
    // The same search limited to 'S' tells whether the person is marked; without the earlier
    // search, an unknown code could not be told from an unmarked person.
    if (BuscaPessoaPorCodigo(tr, codigo, QStringLiteral("S")) != 0)
        ui::refuse(QStringLiteral("Esta pessoa já estava selecionada"));
    GravaSelecionado(tr, id, QStringLiteral("S"));
}

ListasSelecao CarregaListasSelecao(Transaction& tr)
{
    ListasSelecao l;
    // Each statement supplies two columns in this order: the key the filter compares and the text
    // shown.
    auto lista = [&](const char* sql) { return ItensDaConsulta(tr, QLatin1String(sql)); };
    l.regioes = lista("select id_regiao_venda, nm_regiao_venda from tab_regiao_venda order by nm_regiao_venda");
    l.atividades = lista("select id_atividade, nm_atividade from tab_atividade order by nm_atividade");
    // Sellers are persons themselves, picked by the column that also stands behind
    // Categoria::Vendedor.
    l.vendedores = lista("select id_pessoa, nm_pesquisa from cad_pessoa where ct_represent = 'S' order by nm_pesquisa");
    // No "order by" here, so the order of the rows is left to the database.
    l.potenciais = lista("select id_potencial, ds_potencial from fix_potencial");
    l.situacoesCredito = lista("select id_st_credito, ds_st_credito from fix_st_credito order by ds_st_credito");
    l.cidades = lista("select id_cidade, nm_cidade from tab_cidade order by nm_cidade");
    // The code of the state serves as both key and text; the alias keeps the two column names
    // apart.
    l.estados = lista("select sg_estado, sg_estado as uf from tab_estado order by 1");
    l.gruposEmpresa = lista("select id_grupo_empresa, nm_grupo_empresa from tab_grupo_empresa order by nm_grupo_empresa");
    l.naturezas = lista("select id_nat_operacao, nm_natureza_interno from tab_nat_operacao order by nm_natureza_interno");
    l.situacoesPessoa = lista("select id_st_pessoa, ds_st_pessoa from tab_st_pessoa order by ds_st_pessoa");
    l.formasPagto = lista("select id_tp_pagto, ds_tp_pagto from fix_tp_pagto order by ds_tp_pagto");
    l.planosPagto = lista("select id_plano_pagto, nm_plano_pagto from tab_plano_pagto order by nm_plano_pagto");
    l.contas = lista("select id_conta, nm_conta from cad_conta order by nm_conta");
    l.tabelasPreco = lista("select id_tabela_preco, ds_tabela_preco from tab_tabela_preco order by ds_tabela_preco");
    // the situations the sales-force synchronisation writes
    static const std::pair<const char*, const char*> app[] = {
        {"1", "Incluído"}, {"2", "Alterado"}, {"3", "A enviar novamente"}, {"4", "Excluído"},
        {"5", "Falha na inclusão"}, {"6", "Falha na alteração"}, {"7", "Falha na exclusão"}};
    // This list is fixed in the code, not read from a table. Its keys are the values the
    // situacaoApp filter compares with st_situacao_app, and its texts hold accents, hence the
    // UTF-8 decoding.
    for (const auto& [chave, texto] : app)
        l.situacoesApp << ItemLista{QString::fromLatin1(chave), QString::fromUtf8(texto)};
    return l;
}

QString NomeSituacaoPessoa(Transaction& tr)
{
    // "first 1" limits the read to one row; with no row the result is a null string.
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 nm_st_pessoa from tab_parametro"), {}, QString());
}

QString EstadoDaCidade(Transaction& tr, int idCidade)
{
    // Trimmed because a fixed-width column returns its value padded with blanks, which would spoil
    // a comparison with a state code.
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select sg_estado from tab_cidade where id_cidade = :id"),
                                           {{"id", idCidade}}, QString())
        .trimmed();
}

}  // namespace people
