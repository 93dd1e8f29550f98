-- The stock marks an installation still holds (lines saved before the
-- marks were folded right after each operation) are folded once, here, by
-- the upgrade: otherwise the first operation calculated afterwards would
-- fold the whole history of each of its products while its user waits.
-- The days they name stay due for the next recalculation.
execute procedure ESTOQUE_INCORPORA_MARCAS(null);
