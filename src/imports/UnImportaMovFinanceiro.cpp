#include "imports/UnImportaMovFinanceiro.h"

#include "imports/UnImportaOperacaoComercial.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"

#include <QDate>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;

namespace {

struct ImfColuna {
    int coluna;
    const char* campo;
    TipoCelula tipo;
    int manter;
};

using ImfT = TipoCelula;
// The columns copied as they stand (cut, converted); empty stores no value.
const ImfColuna kImfColunas[] = {
    {6, "DT_EMISSAO", ImfT::Data, 10},
    {7, "DS_HISTORICO", ImfT::Texto, 50},
    {9, "DT_VENCTO", ImfT::Data, 10},
    {10, "VL_DOCUMENTO", ImfT::Decimal, 16},
    {11, "VL_OUTROS", ImfT::Decimal, 16},
    {12, "NO_DOC_COBRANCA", ImfT::Texto, 48},
    {14, "DT_SITUACAO_COBRANCA", ImfT::Data, 10},
    {15, "DS_OBSERVACAO", ImfT::Texto, 250},
    {16, "DT_BAIXA", ImfT::Data, 10},
    {17, "VL_IRRF", ImfT::Decimal, 16},
    {18, "VL_PIS_RETIDO", ImfT::Decimal, 16},
    {19, "VL_COFINS_RETIDO", ImfT::Decimal, 16},
    {20, "VL_CS_RETIDO", ImfT::Decimal, 16},
    {21, "VL_DESCONTO", ImfT::Decimal, 16},
    {22, "VL_ABATIMENTO", ImfT::Decimal, 16},
    {23, "VL_OUTRAS_REDUCOES", ImfT::Decimal, 16},
    {24, "VL_MONETARIA", ImfT::Decimal, 16},
    {25, "VL_MULTA", ImfT::Decimal, 16},
    {26, "VL_JUROS", ImfT::Decimal, 16},
    {27, "VL_OUTROS_ACRESCIMOS", ImfT::Decimal, 16},
    {50, "ID_EDI_INSTRUCOES_COBRANCA_1", ImfT::Inteiro, 10},
    {51, "ID_EDI_INSTRUCOES_COBRANCA_2", ImfT::Inteiro, 0},
    {52, "NO_EDI_DIAS_INSTRUCAO_1", ImfT::Inteiro, 0},
    {53, "NO_EDI_DIAS_INSTRUCAO_2", ImfT::Inteiro, 0},
    {54, "DS_EDI_INSTRUCOES_COBRANCA", ImfT::Texto, 250},
    {56, "ST_ESTORNAR_COMISSAO", ImfT::Texto, 1},
};

const char* const kImfCalculados[] = {
    "ID_FINANCEIRO", "ID_PESSOA", "ID_EMPRESA", "ID_MOTIVO_FINANC", "ID_TP_MOV_FINANC", "NO_DOCUMENTO", "ID_SITUACAO_COBRANCA",
    "ID_TP_PAGTO", "ID_CONTA", "ID_TP_RATEIO", "ID_NF_COMERCIO", "ST_CALC_COMISSAO", "VL_ISS_RETIDO", "VL_VARIACAO_CAMBIAL", "VL_BAIXA",
};

const QString& imfInsert()
{
    static const QString sql = [] {
        QStringList campos, marcas;
        for (const char* c : kImfCalculados)
            campos << QString::fromLatin1(c);
        for (const ImfColuna& c : kImfColunas)
            campos << QString::fromLatin1(c.campo);
        for (const QString& c : campos)
            marcas << QLatin1Char(':') + c.toLower();
        return QStringLiteral("insert into mov_financeiro (") + campos.join(QLatin1Char(',')) + QStringLiteral(") values (")
               + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }();
    return sql;
}

platform::Decimal imfValor(const Params& p, const char* campo)
{
    const QString nome = QString::fromLatin1(campo).toLower();
    for (const auto& [n, v] : p)
        if (n == nome)
            return v.isNull() ? platform::Decimal() : v.value<platform::Decimal>();
    return {};
}

}  // namespace

platform::Decimal ImportaMovFinanceiro::ValorBaixa(const Valores& v)
{
    return v.documento - (v.abatimento + v.desconto + v.outrasReducoes + v.irrf + v.pis + v.cofins + v.cs)
           + (v.multa + v.juros + v.monetaria + v.outrosAcrescimos) + v.outros;
}


ConfiguracaoQuadro ImportaMovFinanceiro::configuracao()
{
    ConfiguracaoQuadro c;
    c.folhaLog = QStringLiteral("Movimento Financeiro");
    c.tituloCodigo = QStringLiteral("Data Emissão");
    c.tituloNome = QStringLiteral("Nº Documento");
    c.colunaCodigo = 6;
    c.colunaNome = 5;
    c.colunaParada = 1;
    c.regraNomeLog = NomeLog::SemUltimos4;
    c.sufixoLog = QStringLiteral("_Log.xls");
    c.primeiraLinha = [](const PlanilhaQuadro&) { return 2; };
    // Columns 1 to 56 are read; whatever lies beyond them is not the import's.
    c.linhaLogOrdinal = false;
    c.tipoErroLinha = QStringLiteral("Erro Importação");
    c.linhasPorTransacao = 500;
    c.aoDesfazerLinha = [this] { esquece(); };
    // The log keeps the start of the issue date (10 characters; 15 for a
    // wrong type, a failed save or a failing row) and of the document
    // number (15, in upper case).
    c.ajustaEntradaLog = [](EntradaLog& e) {
        const bool longo = e.tipo == QStringLiteral("Informação Incorreta") || e.tipo == QStringLiteral("Erro ao Importar")
                           || e.tipo == QStringLiteral("Erro Importação");
        e.codigo = e.codigo.left(longo ? 15 : 10);
        e.nome = e.nome.left(15).toUpper();
    };
    return c;
}

void ImportaMovFinanceiro::ImportaLinha(QuadroImportacao& q, Transaction& tr)
{
    const QString erroTipo = QStringLiteral("Erro na importação");
    const QString faltou = QStringLiteral("Faltou Informação");

    // The operation by its outside id, an integer.
    QVariant idOperacao;
    const QString externo = q.celulaAparada(31);
    if (!externo.isEmpty()) {
        const auto e = InteiroCelulaImportacao(externo);
        if (e && *e >= std::numeric_limits<int>::min() && *e <= std::numeric_limits<int>::max())
            if (platform::db::Rows r = platform::db::firstRow(
                    tr, QStringLiteral("select first 1 id_nf_comercio from mov_nf_comercio where id_externo = :e order by id_nf_comercio"),
                    {{"e", int(*e)}}))
                idOperacao = r[0].value();
        if (idOperacao.isNull())
            return q.RecusaLinha(erroTipo, QStringLiteral("Não encontrada a operacação comercial correspondente."));
    }

    // The copied columns, converted before anything is looked up.
    Params valores;
    try {
        for (const ImfColuna& c : kImfColunas) {
            QString texto = q.celulaAparada(c.coluna);
            if (c.manter > 0)
                texto = texto.left(c.manter);
            valores.emplace_back(QString::fromLatin1(c.campo).toLower(), ConverteCelulaImportacao(texto, c.tipo, c.coluna));
        }
    } catch (const CelulaInvalida& e) {
        // A cell that does not read is an error of the row's processing.
        return q.RecusaLinha(QStringLiteral("Erro Importação"), e.texto());
    }
    const QDate emissao = valores[0].second.toDate();
    // The issue date is part of the document's key: without it the row
    // cannot be checked or stored.
    if (!emissao.isValid())
        return q.RecusaLinha(QStringLiteral("Erro Importação"),
                             QStringLiteral("Coluna 6: \"%1\" não é uma data (dd/mm/aaaa).").arg(q.celulaAparada(6)));
    const QString documento = q.celulaAparada(5).left(10).toUpper();

    // The document stored already (the run's own documents included: they
    // are on this transaction), by the stored forms of its key.
    const int tipoLido = q.celulaAparada(2).left(1).toInt();
    {
        const int empresa = LocalizaEmpresa(tr, q.celulaAparada(8));
        const int pessoa = LocalizaPessoa(tr, q.celulaAparada(1), tipoLido, false);
        if (empresa != 0 && pessoa != 0 && emissao.isValid()) {
            QString sql = QStringLiteral("select 1 from mov_financeiro where id_empresa = :e and id_pessoa = :p and dt_emissao = :d and ");
            Params p{{"e", empresa}, {"p", pessoa}, {"d", emissao}};
            if (documento.isEmpty()) {
                sql += QStringLiteral("no_documento is null");
            } else {
                sql += QStringLiteral("no_documento = :n");
                p.emplace_back("n", documento);
            }
            if (platform::db::exists(tr, sql, p))
                return q.RecusaLinha(erroTipo, QStringLiteral("Documento já cadastrado."));
        }
    }

    // Required data: every missing item is logged.
    bool recusada = false;
    auto falta = [&](const QString& motivo) {
        q.EscreveLog(faltou, motivo);
        recusada = true;
    };
    if (q.celulaAparada(1).isEmpty())
        falta(QStringLiteral("Não tem o Código do Credor/Devedor"));
    if (q.celulaAparada(2).left(1).isEmpty() || q.celulaAparada(3).isEmpty() || q.celulaAparada(4).isEmpty())
        falta(QStringLiteral("Não tem informações sobre Tipo e Motivo de Movimento"));
    if (q.celulaAparada(8).isEmpty())
        falta(QStringLiteral("Não tem Código da Nossa Zodurad"));
    if (q.celulaAparada(9).isEmpty())
        falta(QStringLiteral("Não tem Data de Vencimento"));
    if (q.celulaAparada(10).isEmpty())
        falta(QStringLiteral("Não tem Valor Principal"));
    if (recusada) {
        q.LinhaRecusada = true;
        return;
    }

    // Motive group, motive and type.
    const int idGrupo = LocalizaCadastro(tr, Cadastro::GrupoMotivo, q.celulaAparada(3));
    const QString tipoTexto = q.celulaAparada(2).left(1).toUpper();
    int tipoMotivo = 0;
    bool tipoInvalido = false;
    const int idMotivo = tipoTexto.front().isDigit()
                             ? LocalizaMotivo(tr, idGrupo, q.celulaAparada(4), tipoTexto.toInt(), &tipoMotivo, &tipoInvalido)
                             : (tipoInvalido = true, 0);
    if (tipoInvalido)
        return q.RecusaLinha(QStringLiteral("Informação Incorreta"), QStringLiteral("Tipo de Movimento Incorreto"));

    const int idPessoa = LocalizaPessoa(tr, q.celulaAparada(1), tipoMotivo, true);
    const int idEmpresa = LocalizaEmpresa(tr, q.celulaAparada(8));
    if (idEmpresa == 0)
        return q.RecusaLinha(erroTipo, QStringLiteral("Nossa empresa não cadastrada."));

    QString calcComissao;
    if (!idOperacao.isNull())
        calcComissao = platform::db::scalarOr<QString>(
                           tr, QStringLiteral("select st_calc_comissao from mov_nf_comercio where id_nf_comercio = :id"), {{"id", idOperacao}},
                           QString()) == QLatin1String("S")
                           ? QStringLiteral("S")
                           : QStringLiteral("N");

    ImportaMovFinanceiro::Valores v;
    v.documento = imfValor(valores, "VL_DOCUMENTO");
    v.outros = imfValor(valores, "VL_OUTROS");
    v.irrf = imfValor(valores, "VL_IRRF");
    v.pis = imfValor(valores, "VL_PIS_RETIDO");
    v.cofins = imfValor(valores, "VL_COFINS_RETIDO");
    v.cs = imfValor(valores, "VL_CS_RETIDO");
    v.desconto = imfValor(valores, "VL_DESCONTO");
    v.abatimento = imfValor(valores, "VL_ABATIMENTO");
    v.outrasReducoes = imfValor(valores, "VL_OUTRAS_REDUCOES");
    v.monetaria = imfValor(valores, "VL_MONETARIA");
    v.multa = imfValor(valores, "VL_MULTA");
    v.juros = imfValor(valores, "VL_JUROS");
    v.outrosAcrescimos = imfValor(valores, "VL_OUTROS_ACRESCIMOS");

    // 0 is "none"; registers installed with the program have keys below zero.
    auto chave = [](int id) { return id != 0 ? QVariant(id) : QVariant(); };
    const int idFinanceiro = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY")));
    Params p{
        {"id_financeiro", idFinanceiro},
        {"id_pessoa", chave(idPessoa)},
        {"id_empresa", idEmpresa},
        {"id_motivo_financ", chave(idMotivo)},
        {"id_tp_mov_financ", tipoMotivo},
        {"no_documento", documento.isEmpty() ? QVariant() : QVariant(documento)},
        // The movement requires a situation: none named gives 0.
        {"id_situacao_cobranca", LocalizaCadastro(tr, Cadastro::SituacaoCobranca, q.celulaAparada(13))},
        {"id_tp_pagto", LocalizaCadastro(tr, Cadastro::FormaPagto, q.celulaAparada(28))},
        {"id_conta", chave(LocalizaCadastro(tr, Cadastro::Conta, q.celulaAparada(29), idEmpresa))},
        {"id_tp_rateio", chave(LocalizaCadastro(tr, Cadastro::TipoRateio, q.celulaAparada(30)))},
        {"id_nf_comercio", idOperacao},
        {"st_calc_comissao", calcComissao.isEmpty() ? QVariant() : QVariant(calcComissao)},
        {"vl_iss_retido", platform::db::dec(platform::Decimal(0))},
        {"vl_variacao_cambial", platform::db::dec(platform::Decimal(0))},
        {"vl_baixa", platform::db::dec(ValorBaixa(v))},
    };
    for (auto& x : valores)
        p.push_back(std::move(x));
    try {
        platform::db::exec(tr, imfInsert(), p);
    } catch (const std::exception& e) {
        return q.RecusaLinha(QStringLiteral("Erro ao Importar"), QStringLiteral("Erro: ") + QString::fromStdString(e.what()));
    }
    q.ContaGravado();
    // A share that does not convert fails the row: the movement goes with it.
    try {
        GravaRateios(q, tr, idFinanceiro, v.documento);
    } catch (const CelulaInvalida& e) {
        return q.RecusaLinha(erroTipo, e.texto());
    }
}

ResultadoQuadro ImportaPlanilhaMovFinanceiro(const QString& arquivo, const OpcoesImportaMovFinanceiro& opcoes, platform::db::Database& banco,
                                             const QuadroImportacao::Progresso& progresso)
{
    ImportaMovFinanceiro importa(opcoes);
    QuadroImportacao quadro(importa.configuracao(), banco);
    return quadro.Executa(
        arquivo, [&importa](QuadroImportacao& q, Transaction& tr) { importa.ImportaLinha(q, tr); }, progresso);
}

}  // namespace imports
