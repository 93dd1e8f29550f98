#include "imports/UnImportaOperacaoComercial.h"

#include "platform/core/Decimal.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"

#include <QDate>
#include <QRegularExpression>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

constexpr int kOpcColunas = 103;

// A column copied from the sheet: its text cut to `manter` characters
// (0: whole), then converted to the column's kind.
struct OpcColuna {
    int coluna;
    const char* campo;
    TipoCelula tipo;
    int manter;
};

using OpcT = TipoCelula;
const OpcColuna kOpcColunasCopiadas[] = {
    {4, "DS_SERIE_NF", OpcT::Texto, 3},
    {5, "NR_NOTA_FISCAL", OpcT::Inteiro, 7},
    {6, "NO_PDV_SERIE", OpcT::Texto, 20},
    {7, "ID_ST_NF", OpcT::Inteiro, 1},
    {9, "DT_EMISSAO", OpcT::Data, 10},
    {10, "DT_SAIDA_ENTRADA", OpcT::Data, 10},
    {11, "VL_PRODUTOS", OpcT::Decimal, 16},
    {12, "VL_FRETE", OpcT::Decimal, 16},
    {13, "VL_SEGURO", OpcT::Decimal, 16},
    {14, "VL_OUT_DESPESAS", OpcT::Decimal, 16},
    {15, "VL_IPI", OpcT::Decimal, 16},
    {16, "TP_DESC1", OpcT::Texto, 1},
    {17, "TP_DESC2", OpcT::Texto, 1},
    {18, "DS_MOTIVO_DESC1", OpcT::Texto, 20},
    {19, "DS_MOTIVO_DESC2", OpcT::Texto, 20},
    {20, "VL_DESC1", OpcT::Decimal, 16},
    {21, "VL_DESC2", OpcT::Decimal, 16},
    {22, "PO_DESCONTO_1", OpcT::Decimal, 5},
    {23, "PO_DESCONTO_2", OpcT::Decimal, 5},
    {24, "VL_BASE_ICMS", OpcT::Decimal, 16},
    {25, "VL_ICMS", OpcT::Decimal, 16},
    {26, "VL_BASE_ICMS_SUBST", OpcT::Decimal, 16},
    {27, "VL_ICMS_SUBST", OpcT::Decimal, 16},
    {28, "NO_MES_APURACAO_ICMS", OpcT::Inteiro, 2},
    {29, "NO_ANO_APURACAO_ICMS", OpcT::Inteiro, 4},
    {30, "VL_SERVICO", OpcT::Decimal, 16},
    {31, "VL_RETENCAO_IR", OpcT::Decimal, 16},
    {32, "VL_RETENCAO_PIS", OpcT::Decimal, 16},
    {33, "VL_RETENCAO_COFINS", OpcT::Decimal, 16},
    {34, "VL_RETENCAO_CSLL", OpcT::Decimal, 16},
    {35, "VL_ISS", OpcT::Decimal, 16},
    {36, "VL_IMPOSTOS_SERVICO", OpcT::Decimal, 16},
    {37, "VL_TOTAL_NF", OpcT::Decimal, 16},
    {39, "DS_PLACA_VEICULO", OpcT::Texto, 7},
    {40, "DS_UF_PLACA", OpcT::Texto, 2},
    {41, "ID_TP_FRETE", OpcT::Inteiro, 1},
    {42, "VL_FRETE_PAGO", OpcT::Decimal, 16},
    {43, "VL_TOTAL_PESO_BRUT", OpcT::Decimal, 9},
    {44, "VL_TOTAL_PESO_LIQ", OpcT::Decimal, 9},
    {45, "NO_VOLUMES", OpcT::Inteiro, 5},
    {46, "DS_ESPECIE", OpcT::Texto, 21},
    {47, "DS_MARCA", OpcT::Texto, 10},
    {48, "DS_NUMERO", OpcT::Texto, 10},
    {49, "DS_NOSSO_PEDIDO", OpcT::Texto, 30},
    {50, "DS_PEDIDO_CLIENTE", OpcT::Texto, 30},
    {51, "TX_OBS_NF", OpcT::Texto, 250},
    {52, "TX_MSG_FISCO", OpcT::Texto, 250},
    {53, "TX_INFORMACAO_IMPRESSAO", OpcT::Texto, 250},
    {54, "TX_USO_INTERNO", OpcT::Texto, 250},
    {55, "VL_COMISSAO", OpcT::Decimal, 16},
    {61, "PO_COMISSAO", OpcT::Decimal, 5},
    {62, "PO_COMISSAO2", OpcT::Decimal, 5},
    {63, "PO_COMISSAO3", OpcT::Decimal, 5},
    {64, "PO_COMISSAO4", OpcT::Decimal, 5},
    {65, "PO_COMISSAO5", OpcT::Decimal, 5},
    {66, "ST_COMISSAO_AD2", OpcT::Texto, 1},
    {67, "ST_COMISSAO_AD3", OpcT::Texto, 1},
    {68, "ST_COMISSAO_AD4", OpcT::Texto, 1},
    {69, "ST_COMISSAO_AD5", OpcT::Texto, 1},
    {70, "ST_CREDITO_FAT", OpcT::Texto, 1},
    {71, "ST_CREDITO_FAT2", OpcT::Texto, 1},
    {72, "ST_CREDITO_FAT3", OpcT::Texto, 1},
    {73, "ST_CREDITO_FAT4", OpcT::Texto, 1},
    {74, "ST_CREDITO_FAT5", OpcT::Texto, 1},
    {75, "NM_CONTATO", OpcT::Texto, 40},
    {76, "DS_DEPARTAMENTO", OpcT::Texto, 30},
    {77, "NO_FONE", OpcT::Texto, 20},
    {78, "NO_FAX", OpcT::Texto, 20},
    {79, "DS_EMAIL", OpcT::Texto, 50},
    {80, "DS_PRAZO_ENTREGA", OpcT::Texto, 30},
    {81, "QT_DIAS_GARANTIA", OpcT::Inteiro, 3},
    {82, "QT_DIAS_VALIDADE", OpcT::Inteiro, 3},
    {83, "ID_SITUACAO_ORCAMENTO", OpcT::Inteiro, 2},
    {84, "DT_SITUACAO_ORCAMENTO", OpcT::Data, 10},
    {85, "DS_MOTIVO_FINALIZACAO", OpcT::Texto, 40},
    {90, "ST_GERAR_SINTEGRA", OpcT::Texto, 1},
    {91, "ST_DEVOLVIDO", OpcT::Texto, 1},
    {92, "VL_DESCONTO", OpcT::Decimal, 16},
    {93, "VL_LIQUIDO", OpcT::Decimal, 16},
    {94, "DT_SINTEGRA", OpcT::Data, 10},
    {95, "ID_MODELO_DOC", OpcT::Inteiro, 10},
    {96, "ID_MODELO_DOC_FISCAL", OpcT::Inteiro, 10},
    {98, "PO_CREDITO_FAT", OpcT::Decimal, 5},
    {99, "PO_CREDITO_FAT2", OpcT::Decimal, 5},
    {100, "PO_CREDITO_FAT3", OpcT::Decimal, 5},
    {101, "PO_CREDITO_FAT4", OpcT::Decimal, 5},
    {102, "PO_CREDITO_FAT5", OpcT::Decimal, 5},
    {103, "ST_ESTORNAR_COMISSAO", OpcT::Texto, 1},
};

// Columns set by lookups and fixed values, in the insert's order.
const char* const kOpcCamposCalculados[] = {
    "ID_NF_COMERCIO", "ID_EXTERNO", "ID_EMPRESA", "ID_NAT_OPERACAO", "ID_TP_MOV_ESTOQUE", "ID_DESTINATARIO_REMETENTE",
    "ID_CIDADE", "ID_END_FATURAMENTO", "ID_TRANSPORTADORA", "ID_VENDEDOR", "ID_VENDEDOR2", "ID_VENDEDOR3", "ID_VENDEDOR4",
    "ID_VENDEDOR5", "ID_TECNICO_ORCAMENTO", "ID_TECNICO_CONSERTO", "ID_TP_OPERACAO", "ID_TP_PAGTO", "ST_CALC_COMISSAO",
    "CT_GARANTIA", "CT_MOSTRAR_FOTO", "CT_ESPECIFICACOES_TECNICAS", "CT_INTERNET", "CT_CUSTO_MARGEM", "CT_FRETE",
    "CT_CALCULAR_PESO", "CT_MOSTRAR_COMISSAO", "VL_DESPESA_EXTRA",
};

const QString& opcInsert()
{
    static const QString sql = [] {
        QStringList campos, params;
        for (const char* c : kOpcCamposCalculados) {
            campos << QString::fromLatin1(c);
            params << QLatin1Char(':') + QString::fromLatin1(c).toLower();
        }
        for (const OpcColuna& c : kOpcColunasCopiadas) {
            campos << QString::fromLatin1(c.campo);
            params << QLatin1Char(':') + QString::fromLatin1(c.campo).toLower();
        }
        return QStringLiteral("insert into mov_nf_comercio (") + campos.join(QLatin1Char(',')) + QStringLiteral(") values (")
               + params.join(QLatin1Char(',')) + QLatin1Char(')');
    }();
    return sql;
}

// 0 is "none"; registers installed with the program have keys below zero.
QVariant opcChave(int id) { return id != 0 ? QVariant(id) : QVariant(); }

// A person's key by its code in capitals, among those of a category
// ("" any); 0 when there is none or the code is empty.
int opcPessoa(Transaction& tr, const QString& codigo, const char* categoria)
{
    if (codigo.isEmpty())
        return 0;
    QString sql = QStringLiteral("select first 1 id_pessoa from cad_pessoa where upper(cd_pessoa) = :c");
    if (*categoria)
        sql += QStringLiteral(" and ") + QString::fromLatin1(categoria) + QStringLiteral(" = 'S'");
    return platform::db::scalarOr<int>(tr, sql + QStringLiteral(" order by id_pessoa"), {{"c", codigo}}, 0);
}

}  // namespace

std::optional<qint64> InteiroCelulaImportacao(const QString& texto)
{
    const QString t = texto.trimmed();
    static const QRegularExpression inteiro(QStringLiteral("^[-+]?[0-9]{1,18}$"));
    if (!inteiro.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

QVariant ConverteCelulaImportacao(const QString& texto, TipoCelula tipo, int coluna)
{
    if (texto.isEmpty())
        return {};
    switch (tipo) {
    case TipoCelula::Texto:
        return texto;
    case TipoCelula::Inteiro: {
        // A number cell of a whole value reads "12"; "12,00" is taken too.
        if (const auto v = InteiroCelulaImportacao(texto))
            return *v;
        if (const auto d = platform::Decimal::parseBrazilian(texto); d && d->rounded(0) == *d)
            return qint64(d->truncated());
        throw CelulaInvalida(QStringLiteral("Coluna %1: \"%2\" não é um número inteiro.").arg(coluna).arg(texto));
    }
    case TipoCelula::Decimal: {
        const auto d = platform::Decimal::parseBrazilian(texto);
        if (!d)
            throw CelulaInvalida(QStringLiteral("Coluna %1: \"%2\" não é um valor.").arg(coluna).arg(texto));
        return platform::db::dec(*d);
    }
    case TipoCelula::Data:
        for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
            const QDate d = QDate::fromString(texto.trimmed(), QString::fromLatin1(formato));
            if (d.isValid())
                return d;
        }
        throw CelulaInvalida(QStringLiteral("Coluna %1: \"%2\" não é uma data (dd/mm/aaaa).").arg(coluna).arg(texto));
    }
    return {};
}

QString MensagemContagemOperacoes(int lidos, int gravados) { return MensagemContagem(lidos, gravados); }

QString ImportaOperacaoComercial::ValidaLayout(const PlanilhaQuadro& p)
{
    const QString a1 = p.texto(1, 1).trimmed();
    if (!a1.isEmpty() && !InteiroCelulaImportacao(a1))
        return QStringLiteral("A planilha não está no layout da importação de operações comerciais: a coluna 1 da linha 1 deveria "
                              "ser o número da operação e é \"%1\".\nNenhuma operação foi importada.")
            .arg(a1.left(60));
    if (p.ultimaColuna() > kOpcColunas)
        return QStringLiteral("A planilha tem dados além da coluna %1, a última do layout da importação de operações comerciais."
                              "\nNenhuma operação foi importada.")
            .arg(kOpcColunas);
    return {};
}

ConfiguracaoQuadro ImportaOperacaoComercial::configuracao()
{
    ConfiguracaoQuadro c;
    c.folhaLog = QStringLiteral("Operação Comercial");
    c.tituloCodigo = QStringLiteral("Data Emissão");
    c.tituloNome = QStringLiteral("Nr Nota Fiscal");
    c.colunaCodigo = 9;
    c.colunaNome = 5;
    c.colunaParada = 1;
    c.regraNomeLog = NomeLog::SemUltimos4;
    c.sufixoLog = QStringLiteral("_Log.xls");
    c.primeiraLinha = [](const PlanilhaQuadro&) { return 1; };
    c.validaLayout = [](const PlanilhaQuadro& p) { return ValidaLayout(p); };
    c.linhaLogOrdinal = false;
    c.tipoErroLinha = QStringLiteral("Erro na importação");
    c.descricaoErroLinha = [](const QString& erro) { return QStringLiteral("Erro ao inserir o registro!. ") + erro; };
    c.mensagemContagem = [](int lidos, int gravados) { return MensagemContagemOperacoes(lidos, gravados); };
    // Only the operations of this import keep an outside id: the items and
    // financial movements imported next find their operation through it.
    c.antesDoLoop = [](Transaction& tr) { platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_externo = 0 where id_externo <> 0")); };
    c.aoDesfazerLinha = [this] {
        tiposOperacao_.clear();
        tiposPagto_.clear();
    };
    return c;
}

bool ImportaOperacaoComercial::VerificaDocumentoCadastrado(Transaction& tr, int idEmpresa, const QString& serie, const QVariant& numero,
                                                           const QDate& emissao, int idPessoa)
{
    QString sql = QStringLiteral("select first 1 1 from mov_nf_comercio nf inner join tab_nat_operacao nat on nat.id_nat_operacao = "
                                 "nf.id_nat_operacao where nf.id_empresa = :e");
    Params p{{"e", idEmpresa}};
    if (serie.isEmpty()) {
        sql += QStringLiteral(" and nf.ds_serie_nf is null");
    } else {
        sql += QStringLiteral(" and nf.ds_serie_nf = :s");
        p.emplace_back("s", serie);
    }
    if (numero.isNull()) {
        sql += QStringLiteral(" and nf.nr_nota_fiscal is null");
    } else {
        sql += QStringLiteral(" and nf.nr_nota_fiscal = :n");
        p.emplace_back("n", numero);
    }
    if (idPessoa != 0) {
        sql += QStringLiteral(" and nf.id_destinatario_remetente = :p");
        p.emplace_back("p", idPessoa);
    }
    if (emissao.isValid()) {
        sql += QStringLiteral(" and nf.dt_emissao = :d");
        p.emplace_back("d", emissao);
    }
    return platform::db::exists(tr, sql, p);
}

int ImportaOperacaoComercial::localizaTipoOperacao(Transaction& tr, const QString& descricao)
{
    if (descricao.isEmpty())
        return 0;
    const QString chave = descricao.toUpper();
    if (const auto i = tiposOperacao_.constFind(chave); i != tiposOperacao_.constEnd())
        return *i;
    int id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_tp_operacao from fix_tp_operacao where upper(ds_tp_operacao) = :d order by id_tp_operacao"),
        {{"d", chave}}, 0);
    if (id == 0) {
        // A kind that cannot be written (too long) leaves the operation without one.
        try {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_FIX_TP_OPERACAO_ID")));
            platform::db::exec(tr, QStringLiteral("insert into fix_tp_operacao (id_tp_operacao, ds_tp_operacao) values (:id, :d)"),
                               {{"id", novo}, {"d", descricao}});
            id = novo;
        } catch (const std::exception&) {
            return 0;
        }
    }
    tiposOperacao_.insert(chave, id);
    return id;
}

int ImportaOperacaoComercial::localizaTipoPagto(Transaction& tr, const QString& descricao)
{
    if (descricao.isEmpty())
        return 0;
    const QString chave = descricao.toUpper();
    if (const auto i = tiposPagto_.constFind(chave); i != tiposPagto_.constEnd())
        return *i;
    // The register holds 20 characters: a longer name is none of its rows
    // and cannot be written (the operation then fails at its save).
    if (chave.size() > 20)
        return 0;
    int id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_tp_pagto from fix_tp_pagto where upper(ds_tp_pagto) = :d order by id_tp_pagto"), {{"d", chave}},
        0);
    if (id == 0) {
        try {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_FIX_TP_PAGTO_ID")));
            platform::db::exec(tr,
                               QStringLiteral("insert into fix_tp_pagto (id_tp_pagto, ds_tp_pagto, st_uso_pdv, st_uso_vendedor) "
                                              "values (:id, :d, 'N', 'N')"),
                               {{"id", novo}, {"d", descricao}});
            id = novo;
        } catch (const std::exception&) {
            return 0;
        }
    }
    tiposPagto_.insert(chave, id);
    return id;
}

void ImportaOperacaoComercial::ImportaLinha(QuadroImportacao& q, Transaction& tr)
{
    const QString erroTipo = QStringLiteral("Erro na importação");
    auto recusa = [&](const QString& motivo) { q.RecusaLinha(erroTipo, motivo); };
    auto codigo = [&](int coluna, int manter) { return q.celulaAparada(coluna).left(manter).toUpper(); };

    // The outside id enters the statements as an integer only.
    const auto externo = InteiroCelulaImportacao(q.celula(1));
    if (!externo || *externo > std::numeric_limits<int>::max() || *externo < std::numeric_limits<int>::min())
        return recusa(QStringLiteral("Número da operação inválido: \"%1\".").arg(q.celulaAparada(1).left(60)));

    const int idEmpresa = opcPessoa(tr, codigo(2, 15), "ct_empresa");
    if (idEmpresa == 0)
        return recusa(QStringLiteral("Nossa empresa não cadastrada."));

    int idNatureza = 0;
    QVariant tpMovEstoque;
    QString comissaoPagar;
    if (platform::db::Rows r = platform::db::firstRow(
            tr,
            QStringLiteral("select first 1 id_nat_operacao, id_tp_mov_estoque, st_comissao_pagar from tab_nat_operacao "
                           "where upper(cd_interno) = :c order by id_nat_operacao"),
            {{"c", codigo(3, 5)}})) {
        idNatureza = r[0].asInteger();
        tpMovEstoque = r[1].value();
        comissaoPagar = r[2].asString();
    }

    const int idPessoa = opcPessoa(tr, codigo(8, 15), "");
    if (idPessoa == 0)
        return recusa(QStringLiteral("Remetente/Destinatário não encontrado."));
    QVariant idCidade, idEndereco;
    if (platform::db::Rows r = platform::db::firstRow(
            tr,
            QStringLiteral("select first 1 id_cidade, id_end_pessoa from cad_end_pessoa where id_pessoa = :p and st_fatura = 'S' "
                           "order by id_end_pessoa"),
            {{"p", idPessoa}})) {
        idCidade = r[0].value();
        idEndereco = r[1].value();
    }

    // The columns copied, converted before any check that uses them.
    Params valores;
    QVariant numero;
    QDate emissao;
    try {
        for (const OpcColuna& c : kOpcColunasCopiadas) {
            QString texto = q.celulaAparada(c.coluna);
            if (c.manter > 0)
                texto = texto.left(c.manter);
            if (c.coluna == 84 && texto == QLatin1String("0"))
                texto.clear();
            QVariant v = ConverteCelulaImportacao(texto, c.tipo, c.coluna);
            if (c.coluna == 5)
                numero = v;
            if (c.coluna == 9)
                emissao = v.toDate();
            valores.emplace_back(QString::fromLatin1(c.campo).toLower(), std::move(v));
        }
    } catch (const CelulaInvalida& e) {
        return recusa(e.texto());
    }

    if (q.celulaAparada(2).isEmpty())
        return recusa(QStringLiteral("Nossa empresa não informada."));
    if (q.celulaAparada(9).isEmpty())
        return recusa(QStringLiteral("Data emissão não informada."));
    bool cadastrado = true;
    try {
        cadastrado = VerificaDocumentoCadastrado(tr, idEmpresa, q.celulaAparada(4).left(3), numero, emissao, idPessoa);
    } catch (const std::exception&) {
        // A check that cannot be made does not let the document in twice.
    }
    if (cadastrado)
        return recusa(QStringLiteral("Documento já cadastrado."));
    // The type's code exactly as written: a match found only in capitals
    // or cut to five characters is not the same type.
    if (idNatureza == 0 || q.celulaAparada(3).size() > 5
        || !platform::db::exists(tr, QStringLiteral("select 1 from tab_nat_operacao where cd_interno = :c"), {{"c", q.celulaAparada(3)}}))
        return recusa(QStringLiteral("Inclusão não realizada. CFOP ") + q.celulaAparada(3) + QStringLiteral(" não cadastrada."));

    const int idTpOperacao = localizaTipoOperacao(tr, q.celulaAparada(88).left(30));
    const int idTpPagto = localizaTipoPagto(tr, q.celulaAparada(89).left(30));

    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    const QString n = QStringLiteral("N");
    Params p{
        {"id_nf_comercio", id},
        {"id_externo", int(*externo)},
        {"id_empresa", idEmpresa},
        {"id_nat_operacao", idNatureza},
        {"id_tp_mov_estoque", tpMovEstoque},
        {"id_destinatario_remetente", idPessoa},
        {"id_cidade", idCidade},
        {"id_end_faturamento", idEndereco},
        {"id_transportadora", opcChave(opcPessoa(tr, codigo(38, 15), "ct_transport"))},
    };
    const char* const vendedores[] = {"id_vendedor", "id_vendedor2", "id_vendedor3", "id_vendedor4", "id_vendedor5"};
    for (int i = 0; i < 5; ++i)
        p.emplace_back(QString::fromLatin1(vendedores[i]), opcChave(opcPessoa(tr, codigo(56 + i, 15), "ct_represent")));
    p.emplace_back("id_tecnico_orcamento", opcChave(opcPessoa(tr, codigo(86, 15), "")));
    p.emplace_back("id_tecnico_conserto", opcChave(opcPessoa(tr, codigo(87, 15), "")));
    p.emplace_back("id_tp_operacao", opcChave(idTpOperacao));
    p.emplace_back("id_tp_pagto", opcChave(idTpPagto));
    // Commissions are recalculated for the operation's own type.
    p.emplace_back("st_calc_comissao", comissaoPagar == QLatin1String("S") ? QStringLiteral("S") : n);
    for (const char* f : {"ct_garantia", "ct_mostrar_foto", "ct_especificacoes_tecnicas", "ct_internet", "ct_custo_margem", "ct_frete",
                          "ct_calcular_peso", "ct_mostrar_comissao"})
        p.emplace_back(QString::fromLatin1(f), n);
    p.emplace_back("vl_despesa_extra", platform::db::dec(platform::Decimal(0)));
    for (auto& v : valores)
        p.push_back(std::move(v));
    platform::db::exec(tr, opcInsert(), p);
    q.ContaGravado();
}

ResultadoQuadro ImportaPlanilhaOperacoes(const QString& arquivo, platform::db::Database& banco, const QuadroImportacao::Progresso& progresso)
{
    ImportaOperacaoComercial importa;
    QuadroImportacao quadro(importa.configuracao(), banco);
    return quadro.Executa(
        arquivo, [&importa](QuadroImportacao& q, Transaction& tr) { importa.ImportaLinha(q, tr); }, progresso);
}

}  // namespace imports
